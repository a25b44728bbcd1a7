/*
 * Moves settings between the active values and the dialog's drafts. Opening copies the active
 * settings into the drafts, typing changes only the draft text, and saving checks the drafts,
 * writes the file and only then replaces the active settings. A failed check or write therefore
 * leaves the dialog open with a message and the active settings as they were.
 */
#include <cstdint>

#include "app/app.h"
#include "io/settings_file.h"
#include "util/text.h"
#include "util/unsigned_text.h"

namespace app {
namespace {

// Digits with an optional leading "+", blanks around allowed.
std::optional<std::uint32_t> read_days_in_block(std::string_view text) {
    // Blanks go before the plus is looked for, so " +7 " becomes "7". One plus at most is dropped
    // here: "++7" reaches the parser as "+7".
    text = util::trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    return util::parse_unsigned<std::uint32_t>(text);
}

}  // namespace

Task App::on(const msg::OpenSettingsDialog&) {
    dialog.modal = Modal::Settings;
    settings.days_in_block_text = std::to_string(settings.active.days_in_block);
    settings.draft_validation = settings.active.m_validation;
    settings.error_text.clear();
    return {};
}

Task App::on(const msg::SettingsDaysInBlockChanged& changed) {
    settings.days_in_block_text = changed.text;
    settings.error_text.clear();
    return {};
}

Task App::on(const msg::SaveSettings&) {
    const auto days = read_days_in_block(settings.days_in_block_text);
    if (!days) {
        settings.error_text = "Days in block must be a whole number between 1 and 14.";
        return {};
    }
    if (*days < 1 || *days > 14) {
        settings.error_text = "Days in block must be between 1 and 14.";
        return {};
    }
    const auto& block_count = settings.draft_validation.m_block_count_per_period;
    // Equal limits pass: 3 and 3 are accepted, while a minimum of 4 with a maximum of 3 is
    // refused.
    if (block_count.m_max_blocks < block_count.m_min_blocks) {
        settings.error_text = "The block-count check's minimum blocks cannot be greater than its maximum blocks.";
        return {};
    }
    const model::Settings saved{*days, settings.draft_validation};
    // Saved where the user's own settings belong, also when they were read
    // from the installed defaults.
    const std::string& path = files.settings.path;
    if (auto status = io::save_settings_to_json(path, saved); !status) {
        settings.error_text = "Failed to save settings to " + path + ": " + status.message();
        return {};
    }
    settings.active = saved;
    // Rewritten from the number, so an entry typed as "+7" is kept as "7".
    settings.days_in_block_text = std::to_string(saved.days_in_block);
    settings.error_text.clear();
    dialog.modal.reset();
    return {};
}

}  // namespace app

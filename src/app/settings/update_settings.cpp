/*
 * Runs the settings dialog from opening to saving. Edits stay in the text and the draft until
 * `SaveSettings` checks them, writes the file and makes them active. A failure at any step sets
 * the error text and returns early, with the dialog open and the active settings unchanged.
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
    // Trimming comes first so that " +7 " loses its blanks, then its sign, and reads as 7.
    text = util::trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    return util::parse_unsigned<std::uint32_t>(text);
}

}  // namespace

// Reloads the draft from the active settings, dropping edits left from an earlier, unsaved visit.
static Task on(App& app, const msg::OpenSettingsDialog&) {
    app.dialog.modal = Modal::Settings;
    app.settings.days_in_block_text = std::to_string(app.settings.active.days_in_block);
    app.settings.draft_validation = app.settings.active.m_validation;
    app.settings.error_text.clear();
    return {};
}

static Task on(App& app, const msg::SettingsDaysInBlockChanged& changed) {
    app.settings.days_in_block_text = changed.text;
    app.settings.error_text.clear();
    return {};
}

static Task on(App& app, const msg::SaveSettings&) {
    const auto days = read_days_in_block(app.settings.days_in_block_text);
    if (!days) {
        app.settings.error_text = "Days in block must be a whole number between 1 and 14.";
        return {};
    }
    if (*days < 1 || *days > 14) {
        app.settings.error_text = "Days in block must be between 1 and 14.";
        return {};
    }
    const auto& block_count = app.settings.draft_validation.m_block_count_per_period;
    // Equal limits pass; a minimum of 4 with a maximum of 3 does not.
    if (block_count.m_max_blocks < block_count.m_min_blocks) {
        app.settings.error_text = "The block-count check's minimum blocks cannot be greater than its maximum blocks.";
        return {};
    }
    const model::Settings saved{*days, app.settings.draft_validation};
    // Written before `active` changes, so a failed write does not put unsaved settings in force.
    if (auto status = io::save_settings_to_json(app.settings.path, saved); !status) {
        app.settings.error_text = "Failed to save settings to " + app.settings.path + ": " + status.message();
        return {};
    }
    app.settings.active = saved;
    app.settings.days_in_block_text = std::to_string(saved.days_in_block);
    app.settings.error_text.clear();
    app.dialog.modal.reset();
    return {};
}

Task update(App& app, MessageOf<SettingsMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

#include "app/app.h"
#include "io/user_file.h"

namespace app {
namespace {

void set_zone_text(ZoneColumnTexts& column, std::size_t row, const std::string& text) {
    if (row < column.size()) column[row] = text;
}

}  // namespace

Task App::on(const msg::OpenUserDialog&) {
    dialog.modal = Modal::User;
    athlete.error.reset();
    athlete.drafts = athlete.user ? UserDrafts::of(*athlete.user) : UserDrafts{};
    return {};
}

Task App::on(const msg::LoadUserFile&) {
    dialog.modal = Modal::User;
    const auto path = m_platform.choose_file_to_open(FileFilter{"User Settings", "json"});
    if (!path) return {};
    auto loaded = io::load_user_from_json_path(*path);
    if (!loaded) {
        athlete.error = "Failed to load user settings from " + *path + ": " + loaded.message();
        return {};
    }
    // The loaded profile is active at once; closing the dialog keeps it.
    athlete.drafts = UserDrafts::of(*loaded);
    athlete.user = std::move(*loaded);
    athlete.error.reset();
    return {};
}

Task App::on(const msg::SaveUser&) {
    auto user = athlete.drafts.to_user();
    if (!user) {
        athlete.error = user.message();
        return {};
    }
    const std::string& name = athlete.drafts.name;
    if (const auto saved = io::save_user_to_json(name, *user); !saved) {
        athlete.error = "Failed to save user to users/" + name + ".user.json: " + saved.message();
        return {};
    }
    athlete.user = std::move(*user);
    athlete.error.reset();
    dialog.modal.reset();
    return {};
}

Task App::on(const msg::UserNameChanged& m) {
    athlete.drafts.name = m.text;
    return {};
}

Task App::on(const msg::UserMaxHeartRateChanged& m) {
    athlete.drafts.max_heart_rate = m.text;
    return {};
}

Task App::on(const msg::UserRestingHeartRateChanged& m) {
    athlete.drafts.resting_heart_rate = m.text;
    return {};
}

Task App::on(const msg::UserLactate2mmolChanged& m) {
    athlete.drafts.lactate_2mmol = m.text;
    return {};
}

Task App::on(const msg::UserLactate3mmolChanged& m) {
    athlete.drafts.lactate_3mmol = m.text;
    return {};
}

Task App::on(const msg::UserPB1kmChanged& m) {
    athlete.drafts.pb_1km = m.text;
    return {};
}

Task App::on(const msg::UserPB5kmChanged& m) {
    athlete.drafts.pb_5km = m.text;
    return {};
}

Task App::on(const msg::UserPB10kmChanged& m) {
    athlete.drafts.pb_10km = m.text;
    return {};
}

Task App::on(const msg::UserPBHalfMarathonChanged& m) {
    athlete.drafts.pb_half_marathon = m.text;
    return {};
}

Task App::on(const msg::UserPBFullMarathonChanged& m) {
    athlete.drafts.pb_full_marathon = m.text;
    return {};
}

Task App::on(const msg::UserZoneMinHeartRateChanged& m) {
    set_zone_text(athlete.drafts.zone_min_heart_rates, m.row, m.text);
    return {};
}

Task App::on(const msg::UserZoneMaxHeartRateChanged& m) {
    set_zone_text(athlete.drafts.zone_max_heart_rates, m.row, m.text);
    return {};
}

Task App::on(const msg::UserZoneMinPaceChanged& m) {
    set_zone_text(athlete.drafts.zone_min_paces, m.row, m.text);
    return {};
}

Task App::on(const msg::UserZoneMaxPaceChanged& m) {
    set_zone_text(athlete.drafts.zone_max_paces, m.row, m.text);
    return {};
}

}  // namespace app

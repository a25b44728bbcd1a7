/*
 * Runs the profile dialog: opening fills the drafts from the active profile, loading replaces
 * both, and saving turns the drafts into a profile, writes it and then makes it active. Load and
 * save change the active profile only after the file operation has succeeded.
 */
#include "app/app.h"
#include "io/user_file.h"

namespace app {
Task App::on(const msg::OpenUserDialog&) {
    dialog.modal = Modal::User;
    athlete.error.reset();
    athlete.drafts = athlete.user ? UserDrafts::of(*athlete.user) : UserDrafts{};
    return {};
}

Task App::on(const msg::LoadUserFile&) {
    dialog.modal = Modal::User;
    const auto path = m_platform.choose_file_to_open(FileFilter{"User Settings", "json"});
    // Without a chosen path the dialog stays open, and drafts, profile and any earlier error
    // remain as they were.
    if (!path) return {};
    auto loaded = io::load_user_from_json_path(*path);
    if (!loaded) {
        athlete.error = "Failed to load user settings from " + *path + ": " + loaded.message();
        return {};
    }
    // The loaded profile is active at once; closing the dialog keeps it.
    athlete.drafts = UserDrafts::of(*loaded);
    // Comes after the drafts are filled, because it moves the profile out of the result.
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
    if (const auto saved = io::save_user_to_json(files.users_folder, name, *user); !saved) {
        athlete.error =
            "Failed to save user to " + io::user_file_path(files.users_folder, name) + ": " + saved.message();
        return {};
    }
    athlete.user = std::move(*user);
    athlete.error.reset();
    dialog.modal.reset();
    return {};
}

}  // namespace app

/*
 * Handles opening, loading and saving of the user profile in file-local overloads of on, reached
 * from outside through update. In app.athlete, drafts holds the dialog's texts and user the
 * profile in use: a load fills both, while a save goes from drafts to user.
 */
#include "app/app.h"
#include "io/user_file.h"

namespace app {
static Task on(App& app, const msg::OpenUserDialog&) {
    app.dialog.modal = Modal::User;
    app.athlete.error.reset();
    app.athlete.drafts = app.athlete.user ? UserDrafts::of(*app.athlete.user) : UserDrafts{};
    return {};
}

static Task on(App& app, const msg::LoadUserFile&) {
    app.dialog.modal = Modal::User;
    const auto path = app.platform().choose_file_to_open(FileFilter{"User Settings", "json"});
    if (!path) return {};
    auto loaded = io::load_user_from_json_path(*path);
    if (!loaded) {
        app.athlete.error = "Failed to load user settings from " + *path + ": " + loaded.message();
        return {};
    }
    // The loaded profile is active at once; closing the dialog keeps it.
    app.athlete.drafts = UserDrafts::of(*loaded);
    app.athlete.user = std::move(*loaded);
    app.athlete.error.reset();
    return {};
}

static Task on(App& app, const msg::SaveUser&) {
    auto user = app.athlete.drafts.to_user();
    // A draft that cannot become a profile stops here, before any file is written.
    if (!user) {
        app.athlete.error = user.message();
        return {};
    }
    // Refers into the drafts, which this handler leaves unchanged, so the name still holds for the
    // error text.
    const std::string& name = app.athlete.drafts.name;
    if (const auto saved = io::save_user_to_json(name, *user); !saved) {
        app.athlete.error = "Failed to save user to users/" + name + ".user.json: " + saved.message();
        return {};
    }
    // Reached only after the write succeeded; on the failing paths the dialog stays open and the
    // old profile stays active.
    app.athlete.user = std::move(*user);
    app.athlete.error.reset();
    app.dialog.modal.reset();
    return {};
}

Task update(App& app, MessageOf<UserMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

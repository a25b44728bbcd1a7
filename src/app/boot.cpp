#include "app/app.h"
#include "io/plan_file.h"
#include "io/settings_file.h"
#include "io/user_file.h"
#include "util/logging.h"

namespace app {
namespace {

void load_settings_file(SettingsState& settings, const std::string& path) {
    auto& log = util::logger("pacewright::app");
    auto loaded = io::load_settings(path);
    if (loaded.result) {
        settings.active = *loaded.result;
        settings.days_in_block_text = std::to_string(settings.active.days_in_block);
        settings.draft_validation = settings.active.m_validation;
        log.debug("Settings file successfully loaded!");
    } else if (loaded.failure == io::LoadFailure::NotFound) {
        log.error("Could not find settings file!");
    } else {
        log.error("Could not load settings file!");
    }
}

}  // namespace

App::Booted App::boot(const Args& args, Platform platform, FileLocations files) {
    App app(std::move(platform));
    app.files = with_command_line(std::move(files), args);
    util::logger("pacewright::app")
        .debug("Settings saved to {}, profiles to {}, downloads to {}; the manual read from {}",
               app.files.settings.path, app.files.users_folder, app.files.cached_workouts_folder,
               app.files.docs_folder);
    const WindowId main = app.allocate_window_id();
    app.windows.main = main;
    Task task = effect::OpenWindow{main, WindowKind::Main};

    load_settings_file(app.settings, app.files.settings.to_read());

    if (args.plan) {
        auto loaded = io::load_plan_from_json(*args.plan);
        if (loaded)
            app.set_loaded_plan(std::move(*loaded), *args.plan);
        else
            util::logger("pacewright::app").warn("Failed to load plan from {}: {}", *args.plan, loaded.message());
    }

    // A user file that cannot be read leaves no active profile; the profile
    // dialog then simply opens empty, so nothing is logged.
    if (args.user) {
        if (auto user = io::load_user_from_json_path(*args.user)) app.athlete.user = std::move(*user);
    }

    task.then(effect::QueryDesktopTheme{});
    return Booted{std::move(app), std::move(task)};
}

}  // namespace app

#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace app {

// One named extension filter of a file dialog: "JSON Plan" for "json".
struct FileFilter {
    std::string name;
    std::string extension;
};

// What the application needs from the machine it runs on. The GUI fills
// these with native dialogs and the real clock; tests fill them with fakes,
// so every message can be handled without a display.
struct Platform {
    // Native file dialogs; each returns the chosen path, or nothing when the
    // user cancels. They block until the user answers.
    std::function<std::optional<std::string>(const FileFilter& filter)> choose_file_to_open;
    std::function<std::optional<std::string>(const FileFilter& filter, const std::string& suggested_name)>
        choose_file_to_save;
    std::function<std::optional<std::string>(const std::string& title)> choose_folder;
    // The current local calendar time.
    std::function<std::tm()> local_time;
    // How far the computer's time zone is ahead of UTC at a moment, summer
    // time included.
    std::function<std::chrono::seconds(std::chrono::sys_seconds)> utc_offset;
    // An environment variable, or nothing when it is unset.
    std::function<std::optional<std::string>(const std::string& name)> environment;

    // Real clock and environment; every file dialog is cancelled at once.
    // The GUI replaces the dialogs with native ones.
    static Platform without_dialogs();
};

}  // namespace app

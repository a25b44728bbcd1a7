#pragma once

#include <optional>
#include <string>

#include "app/args.h"

namespace app {

// A file the user may change. Until the user has one of their own, the copy
// installed with the program is read in its place; saving always writes the
// user's own.
struct UserFile {
    std::string path;
    std::optional<std::string> installed_default;

    // `path`, or the installed default while nothing is at `path`.
    std::string to_read() const;
    bool operator==(const UserFile&) const = default;
};

// Where the program reads and keeps its files. The defaults are the portable
// layout: every path relative to the working folder.
struct FileLocations {
    UserFile settings{"config/settings.json", {}};
    UserFile model{"config/model.json", {}};
    // The file that may hold the Garmin personal API key.
    std::string garmin_key_file = ".env";
    std::string users_folder = "users";
    std::string cached_workouts_folder = ".cached_workouts";
    std::string docs_folder = "docs";
    bool operator==(const FileLocations&) const = default;
};

// What decides where the files are.
struct Surroundings {
    // The working folder holds a "config" folder: the program runs from its
    // source tree or from an unpacked folder, and keeps everything there.
    bool portable = false;
    // The variables as set; an empty or relative value counts as unset.
    std::optional<std::string> xdg_config_home;
    std::optional<std::string> xdg_data_home;
    std::string home;
    // The program's own file. The folder above the one it is in is the
    // install prefix, so a prefix that was moved still finds its files.
    std::string executable;
};

// The surroundings of this process: its working folder, environment, home
// folder and executable.
Surroundings this_process();

FileLocations locate_files(const Surroundings& surroundings);

// The locations with the files named on the command line in place of the
// defaults; a file named there is read as it is, with no stand-in.
FileLocations with_command_line(FileLocations files, const Args& args);

}  // namespace app

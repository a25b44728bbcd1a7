#include "app/file_locations.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgramFolder = "pacewright";

std::optional<std::string> variable(const char* name) {
    if (const char* value = std::getenv(name)) return std::string(value);
    return std::nullopt;
}

std::string home_folder() {
    if (auto home = variable("HOME"); home && !home->empty()) return *home;
    // A service or a cron job may run without HOME; the account still has one.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

// The folder an XDG variable names, or its default below the home folder.
// A relative value is ignored, as the XDG base-directory convention asks.
fs::path base_folder(const std::optional<std::string>& variable, const std::string& home, const char* below_home) {
    if (variable && fs::path(*variable).is_absolute()) return *variable;
    return fs::path(home) / below_home;
}

}  // namespace

std::string UserFile::to_read() const {
    if (!installed_default) return path;
    std::error_code error;
    // Anything but a plain absence (a file the user may not read, say) is
    // the user's file, so that reading it reports what is wrong.
    return fs::status(path, error).type() == fs::file_type::not_found ? *installed_default : path;
}

Surroundings this_process() {
    Surroundings surroundings;
    std::error_code error;
    surroundings.portable = fs::is_directory("config", error);
    surroundings.xdg_config_home = variable("XDG_CONFIG_HOME");
    surroundings.xdg_data_home = variable("XDG_DATA_HOME");
    surroundings.home = home_folder();
    surroundings.executable = fs::read_symlink("/proc/self/exe", error).string();
    return surroundings;
}

FileLocations locate_files(const Surroundings& surroundings) {
    FileLocations files;
    if (surroundings.portable) return files;
    const fs::path config = base_folder(surroundings.xdg_config_home, surroundings.home, ".config") / kProgramFolder;
    const fs::path data = base_folder(surroundings.xdg_data_home, surroundings.home, ".local/share") / kProgramFolder;
    const fs::path installed = fs::path(surroundings.executable).parent_path().parent_path() / "share" / kProgramFolder;
    // The user's files keep the names they have in the portable layout.
    const auto user_file = [&](const UserFile& portable) {
        const fs::path name = fs::path(portable.path).filename();
        return UserFile{(config / name).string(), (installed / "config" / name).string()};
    };
    files.settings = user_file(files.settings);
    files.model = user_file(files.model);
    files.garmin_key_file = (config / files.garmin_key_file).string();
    files.users_folder = (data / "users").string();
    files.cached_workouts_folder = (data / "cached_workouts").string();
    files.docs_folder = (installed / "docs").string();
    return files;
}

FileLocations with_command_line(FileLocations files, const Args& args) {
    if (args.settings) files.settings = UserFile{*args.settings, std::nullopt};
    if (args.model) files.model = UserFile{*args.model, std::nullopt};
    return files;
}

}  // namespace app

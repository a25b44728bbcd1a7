/*
 * Builds a `Platform` whose file dialogs answer as if cancelled, while its clock, time zone and
 * environment functions ask the system on each call.
 */
#include "app/platform.h"

#include <cstdlib>

namespace app {

Platform Platform::without_dialogs() {
    Platform platform;
    platform.choose_file_to_open = [](const FileFilter&) { return std::optional<std::string>{}; };
    platform.choose_file_to_save = [](const FileFilter&, const std::string&) { return std::optional<std::string>{}; };
    platform.choose_folder = [](const std::string&) { return std::optional<std::string>{}; };
    platform.local_time = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local;
    };
    platform.utc_offset = [](std::chrono::sys_seconds moment) {
        const std::time_t time = std::chrono::system_clock::to_time_t(std::chrono::system_clock::time_point(moment));
        std::tm local{};
        // A moment the system cannot convert is treated as UTC.
        if (localtime_r(&time, &local) == nullptr) return std::chrono::seconds::zero();
        return std::chrono::seconds(local.tm_gmtoff);
    };
    platform.environment = [](const std::string& name) -> std::optional<std::string> {
        // A variable set to nothing yields an empty string, not `nullopt`. The value is copied
        // because a later change of the environment may invalidate the pointer.
        if (const char* value = std::getenv(name.c_str())) return std::string(value);
        return std::nullopt;
    };
    return platform;
}

}  // namespace app

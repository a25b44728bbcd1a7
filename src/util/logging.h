#pragma once

#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

namespace util {

// Every record has a target: the emitting module's path, such as
// "pacewright::io". Records of level info go to standard output, every other
// level to standard error, one whole line each.
spdlog::logger& logger(const std::string& target);

// Targets of the GUI stack's own libraries, dropped whatever the filter says.
bool is_suppressed_target(std::string_view target);

struct LogConfig {
    // A filter in spdlog's syntax: "debug", or "info,pacewright::io=trace".
    // Empty means every level.
    std::string filter;
    // "auto" (colour on a terminal), "always" or "never".
    std::string style = "auto";
};

// Reads PACEWRIGHT_LOG and PACEWRIGHT_LOG_STYLE.
LogConfig log_config_from_environment();

// Sets up the split output. Returns false when it was already installed.
bool install_split_logger(const LogConfig& config);

}  // namespace util

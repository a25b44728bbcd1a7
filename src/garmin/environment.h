#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "util/result.h"

namespace garmin {

// Reads one environment variable; nothing when it is unset.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

// The process's own environment.
Environment process_environment();

inline constexpr std::string_view kApiKeyVariable = "GARMIN_PERSONAL_API_KEY";
inline constexpr std::string_view kApiBaseVariable = "PACEWRIGHT_GARMIN_API_BASE";
inline constexpr std::string_view kCaFileVariable = "PACEWRIGHT_GARMIN_CA_FILE";
inline constexpr std::string_view kDefaultApiBase = "https://connectapi.garmin.com";

// The personal API key: the environment variable when it holds more than
// blanks, else the first line that sets it in the .env file at
// `dotenv_path`. The key itself never appears in an error text.
util::Result<std::string> resolve_api_key(const Environment& environment, const std::string& dotenv_path);

// The key a .env text sets: the value of the first line that names it,
// which may be empty, or nothing when no line does.
std::optional<std::string> api_key_from_dotenv(std::string_view text);

// Where the personal API lives and what else to trust when reaching it.
struct Connection {
    std::string api_base;
    std::optional<std::string> extra_ca_file;
};

// The API base from PACEWRIGHT_GARMIN_API_BASE (https:// only; one trailing
// slash is dropped) or the service's own, and PACEWRIGHT_GARMIN_CA_FILE.
util::Result<Connection> connection_from(const Environment& environment);

}  // namespace garmin

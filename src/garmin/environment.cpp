/*
 * Works out the API key and the connection settings from environment variables and a .env file.
 * Variables are read through the Environment function passed in, so a caller can put another
 * source in place of the process's own. resolve_api_key tries the variable first and the file
 * second, while connection_from starts from the default API base and replaces it only with a value
 * that passes its checks.
 */
#include "garmin/environment.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "io/files.h"
#include "util/text.h"
#include "util/utf8.h"

namespace garmin {
namespace {

// Names the key file the program reads, wherever that is.
util::Error missing_key(const std::string& dotenv_path) {
    const std::filesystem::path path(dotenv_path);
    // A bare file name has an empty parent path, which the text turns into "the working folder";
    // "conf/.env" gives "the folder conf".
    const std::string folder = path.parent_path().string();
    return util::fail(fmt::format(
        "No Garmin personal API key found. Set the {0} environment variable, or put a line '{0}=<your key>' into a "
        "'{1}' file in {2}. Create a key under Garmin Connect > Settings > Personal API Key.",
        kApiKeyVariable, path.filename().string(), folder.empty() ? "the working folder" : "the folder " + folder));
}

std::string_view without_quotes(std::string_view value) {
    // Strips one pair, and only when both ends match; the size test keeps a lone quote from
    // counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

Environment process_environment() {
    return [](const std::string& name) -> std::optional<std::string> {
        // Copied at once, since a later change to the environment may overwrite what getenv points
        // to.
        if (const char* value = std::getenv(name.c_str())) return std::string(value);
        return std::nullopt;
    };
}

std::optional<std::string> api_key_from_dotenv(std::string_view text) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line feed takes all that is left, and the empty rest ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = util::trim(line);
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with("export ")) line.remove_prefix(7);
        const auto equals = line.find('=');
        if (equals == std::string_view::npos || util::trim(line.substr(0, equals)) != kApiKeyVariable) continue;
        // "export NAME = 'abc'", with NAME the key variable, gives abc. An empty value is returned
        // too, so later lines are not tried.
        return std::string(without_quotes(util::trim(line.substr(equals + 1))));
    }
    return std::nullopt;
}

util::Result<std::string> resolve_api_key(const Environment& environment, const std::string& dotenv_path) {
    // A blank value, or one that is not valid UTF-8, counts as unset and leaves the choice to the
    // file.
    if (const auto value = environment(std::string(kApiKeyVariable)); value && util::is_valid_utf8(*value)) {
        const std::string_view key = util::trim(*value);
        if (!key.empty()) return std::string(key);
    }
    std::error_code absent;
    // The error_code overload does not throw when the path cannot be examined.
    if (!std::filesystem::exists(dotenv_path, absent)) return missing_key(dotenv_path);
    // A file that is there but cannot be read is not a missing key: say why.
    const auto text = io::read_file(dotenv_path, io::FileKind::GarminEnvironment);
    if (!text) return util::fail("The key file " + dotenv_path + " could not be read: " + text.message());
    if (!util::is_valid_utf8(*text)) return missing_key(dotenv_path);
    if (auto key = api_key_from_dotenv(*text); key && !key->empty()) return std::move(*key);
    return missing_key(dotenv_path);
}

util::Result<Connection> connection_from(const Environment& environment) {
    Connection connection{std::string(kDefaultApiBase), std::nullopt};
    if (auto base = environment(std::string(kApiBaseVariable)); base && !util::trim(*base).empty()) {
        std::string_view text = util::trim(*base);
        if (text.ends_with('/')) text.remove_suffix(1);
        const bool has_host = text.size() > 8 && text.find_first_of("/?#", 8) == std::string_view::npos;
        const bool printable = std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c != 0x7F; });
        if (!text.starts_with("https://") || !has_host || !printable)
            return util::fail(fmt::format("{} must be an https:// origin such as {}, not '{}'", kApiBaseVariable,
                                          kDefaultApiBase, util::to_valid_utf8(text)));
        connection.api_base = std::string(text);
    }
    // Not trimmed, unlike the API base: blanks stay part of the path.
    if (auto ca_file = environment(std::string(kCaFileVariable)); ca_file && !ca_file->empty())
        connection.extra_ca_file = *ca_file;
    return connection;
}

}  // namespace garmin

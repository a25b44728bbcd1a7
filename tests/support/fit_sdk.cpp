/*
 * Runs external node scripts so that FIT files can be decoded or encoded by a second
 * implementation, then compares that decode with ours. Both entry points first check that the SDK
 * folder exists, then build a shell command with quoted paths. Decoding reads JSON from the
 * script's standard output, while encoding sends JSON to its standard input. The comparison walks
 * session, lap and activity messages field by field, using small helpers to bridge differences in
 * naming and number types, and returns one line of text per difference.
 */
#include "support/fit_sdk.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>

#include "fit/profile.h"

namespace support {

// If the pipe cannot be opened, status keeps its initial -1, so callers that test for 0 see a
// failure. Otherwise it is the raw wait status from pclose, not an exit code: on Linux, exit code
// 1 shows up as 256.
CommandOutput run_command(const std::string& command) {
    CommandOutput output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    // Reads to the end before pclose, so the command can finish writing even when its output
    // exceeds the pipe's capacity. Appending n bytes matters because the buffer has no terminating
    // NUL.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.text.append(buffer, n);
    output.status = ::pclose(pipe);
    return output;
}

// Single quotes stop the shell from interpreting anything inside them. A single quote itself has
// to close the quoting, appear escaped, and reopen it, so it's becomes 'it'\''s'. Empty text
// becomes '', which still counts as an argument.
std::string shell_quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::filesystem::path tools_folder() { return std::filesystem::path(PACEWRIGHT_SOURCE_DIR) / "tools"; }

// Looks only for the package folder. A missing node program shows up later, as a non-zero status
// from the command.
bool fit_sdk_installed() { return std::filesystem::exists(tools_folder() / "node_modules" / "@garmin" / "fitsdk"); }

util::Result<nlohmann::json> decode_with_fit_sdk(const std::vector<std::string>& paths, bool integrity_only) {
    if (!fit_sdk_installed())
        return util::fail("The FIT SDK is missing: run `npm ci --prefix tools` in the repository.");
    std::string command = "node " + shell_quoted((tools_folder() / "check_fit.mjs").string());
    if (integrity_only) command += " --integrity-only";
    // One process handles all the files, so a single rejected file fails the whole call.
    for (const auto& path : paths) command += " " + shell_quoted(path);
    const CommandOutput output = run_command(command);
    if (output.status != 0) return util::fail("The FIT SDK rejected the files or could not run: " + command);
    return nlohmann::json::parse(output.text);
}

util::Status encode_with_fit_sdk(const std::string& path, const nlohmann::json& description) {
    if (!fit_sdk_installed())
        return util::fail("The FIT SDK is missing: run `npm ci --prefix tools` in the repository.");
    const std::string command =
        "node " + shell_quoted((tools_folder() / "encode_fit.mjs").string()) + " " + shell_quoted(path);
    FILE* pipe = ::popen(command.c_str(), "w");
    if (pipe == nullptr) return util::fail("could not start " + command);
    // The description travels through standard input, so it needs no shell quoting and is not
    // bound by the limit on command length.
    const std::string text = description.dump();
    std::fwrite(text.data(), 1, text.size(), pipe);
    // pclose also closes the script's input, which tells it the description is complete, and then
    // waits for it to exit. Only after that can the file be expected on disk.
    if (::pclose(pipe) != 0) return util::fail("The FIT SDK could not encode " + path + " from " + text);
    return {};
}

namespace {

// The SDK spells profile names in camel case: total_timer_time is
// totalTimerTime, fitness_equipment is fitnessEquipment.
std::string camel_case(std::string_view snake) {
    std::string camel;
    bool upper = false;
    for (const char c : snake) {
        if (c == '_') {
            upper = true;
            continue;
        }
        // The character after an underscore must be a lower-case ASCII letter: for 't',
        // subtracting 'a' and adding 'A' gives 'T'. The underscore itself is dropped.
        camel += upper ? static_cast<char>(c - 'a' + 'A') : c;
        upper = false;
    }
    return camel;
}

bool same_number(double ours, const nlohmann::json& sdk) {
    if (!sdk.is_number()) return false;
    const double theirs = sdk.get<double>();
    // The tolerance is relative for large values and absolute for small ones: 1e-6 at 1000, but
    // 1e-9 for anything up to 1. Without the floor of 1.0, values near zero would have to match
    // almost exactly.
    return std::abs(ours - theirs) <= 1e-9 * std::max(1.0, std::abs(theirs));
}

bool same_value(const fit_activity::FieldValue& ours, const nlohmann::json& sdk) {
    if (const auto* v = std::get_if<std::int64_t>(&ours)) return same_number(static_cast<double>(*v), sdk);
    if (const auto* v = std::get_if<std::uint64_t>(&ours)) return same_number(static_cast<double>(*v), sdk);
    if (const auto* v = std::get_if<double>(&ours)) return same_number(*v, sdk);
    if (const auto* v = std::get_if<fit_activity::Timestamp>(&ours))
        return same_number(static_cast<double>(v->seconds_since_fit_epoch), sdk);
    if (const auto* v = std::get_if<std::string>(&ours))
        return sdk.is_string() && camel_case(*v) == sdk.get<std::string>();
    // No number, text or time: the SDK shows an array or an enumeration code
    // its profile does not name either.
    return sdk.is_array() || sdk.is_number();
}

// Any kind other than session and lap maps to activities, so a further message kind in the loop
// below needs its own line here.
const char* sdk_list_of(std::string_view kind) {
    if (kind == "session") return "sessions";
    if (kind == "lap") return "laps";
    return "activities";
}

}  // namespace

std::vector<std::string> differences_from_fit_sdk(const std::vector<fit_activity::Message>& ours,
                                                  const nlohmann::json& sdk_file) {
    std::vector<std::string> differences;
    for (const std::uint16_t number : {fit::kSessionMessage, fit::kLapMessage, fit::kActivityMessage}) {
        const fit::ProfileMessage& profile = *fit::find_read_message(number);
        // These point into ours, which must stay unchanged while they are in use. File order is
        // kept, since messages are paired by index.
        std::vector<const fit_activity::Message*> mine;
        for (const fit_activity::Message& message : ours)
            if (message.kind == profile.name) mine.push_back(&message);
        const nlohmann::json& theirs = sdk_file.at(sdk_list_of(profile.name));
        // With unequal counts the pairing by index would compare unrelated messages, so the
        // mismatch is reported once and the next kind follows.
        if (theirs.size() != mine.size()) {
            differences.push_back(fmt::format("{} {} messages, the SDK {}", mine.size(), profile.name, theirs.size()));
            continue;
        }
        for (std::size_t i = 0; i < mine.size(); ++i) {
            for (const fit::ProfileField& field : profile.fields) {
                const std::string key = camel_case(field.name);
                const auto found = theirs[i].find(key);
                // A null from the SDK counts as an absent field.
                const bool sdk_has = found != theirs[i].end() && !found->is_null();
                // If a field name occurs more than once in our message, the first one is compared.
                const fit_activity::Field* my_field = nullptr;
                for (const fit_activity::Field& f : mine[i]->fields)
                    if (f.name == field.name && my_field == nullptr) my_field = &f;
                const std::string where = fmt::format("{} {} {}", profile.name, i, field.name);
                if (!sdk_has && my_field == nullptr) continue;
                // Past this point exactly one side has the field, or both do and the values are
                // compared. An entry reads like "lap 2 total_timer_time: the SDK has none", where
                // 2 is the third lap because the index starts at 0.
                if (!sdk_has || my_field == nullptr)
                    differences.push_back(
                        where + (sdk_has ? ": missing here, the SDK has " + found->dump() : ": the SDK has none"));
                else if (!same_value(my_field->value, *found))
                    differences.push_back(where + ": the SDK has " + found->dump());
            }
        }
    }
    return differences;
}

}  // namespace support

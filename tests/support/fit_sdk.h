#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fit_activity/fit_reader.h"
#include "util/result.h"

// Garmin's FIT SDK (installed into tools/ by `npm ci --prefix tools`), run
// through node: the outside reference our FIT files are checked against.
namespace support {

struct CommandOutput {
    int status = -1;
    std::string text;  // standard output
};

CommandOutput run_command(const std::string& command);
std::string shell_quoted(const std::string& text);

std::filesystem::path tools_folder();
bool fit_sdk_installed();

// The SDK's decode of the files (tools/check_fit.mjs): per file its name and
// the file_id, workout, workout_step, session, lap and activity messages. With
// `integrity_only` only the header, sizes and CRCs are checked. An error when
// the SDK rejects a file or cannot run.
util::Result<nlohmann::json> decode_with_fit_sdk(const std::vector<std::string>& paths, bool integrity_only = false);

// Writes a FIT file with the SDK's Encoder from a description of
// tools/encode_fit.mjs.
util::Status encode_with_fit_sdk(const std::string& path, const nlohmann::json& description);

// Where our decode of a file differs from the SDK's decode of it (one entry
// of decode_with_fit_sdk): per session, lap and activity message, every field
// our profile subset reads must be present in both or in neither, with the
// same number, time stamp or enumeration name. Empty when they agree.
std::vector<std::string> differences_from_fit_sdk(const std::vector<fit_activity::Message>& ours,
                                                  const nlohmann::json& sdk_file);

}  // namespace support

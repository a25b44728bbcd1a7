#pragma once

#include <string>
#include <string_view>

#include "model/user.h"
#include "util/result.h"

namespace io {

// Reads a user file from any path. Failures carry the system's or the JSON
// reader's one-line message; a failed load never yields a partial profile.
util::Result<model::User> load_user_from_json_path(const std::string& path);

// Writes the profile to user_file_path(folder, name), creating the folders
// when needed. Fails when the name could place the file anywhere but
// directly inside `folder`. The old file stays whole unless the new one was
// written completely.
util::Status save_user_to_json(const std::string& folder, std::string_view name, const model::User& user);

// "<folder>/<name>.user.json": where the profile of that name is saved.
std::string user_file_path(const std::string& folder, std::string_view name);

// The user file's text form, without touching the disk.
util::Result<model::User> parse_user_json(std::string_view bytes);
std::string user_to_json(const model::User& user);

}  // namespace io

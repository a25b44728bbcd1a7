#pragma once

#include <string>

#include "util/result.h"

namespace io {

// The system's text for an errno value, as "No such file or directory (os error 2)".
util::Error system_error(int code);

// Reads a whole file. Errors carry the system's message.
util::Result<std::string> read_file(const std::string& path);

// Replaces `path` with `bytes` so that a failure at any point leaves the old
// file whole: the bytes go to a temporary file in the same folder, are
// flushed to disk, take over the old file's permissions (0666 less the umask
// for a new file) and are renamed over the target.
util::Status write_file_atomically(const std::string& path, const std::string& bytes);

// Creates the parent folder of `path` and any missing folders above it.
util::Status create_parent_folders(const std::string& path);

// Logs "<message>: <absolute path>" at debug level under pacewright::io.
void log_full_path(const std::string& message, const std::string& path);

}  // namespace io

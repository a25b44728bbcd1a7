#pragma once

#include <cstddef>
#include <string>

#include "util/result.h"

namespace io {

// The system's text for an errno value, as "No such file or directory (os error 2)".
util::Error system_error(int code);

// Everything from the descriptor's position to the end of the file; EFBIG
// once more than `max_bytes` arrive (a file can grow while it is read).
util::Result<std::string> read_all(int fd, std::size_t max_bytes);

// Reads a whole file. Errors carry the system's message.
util::Result<std::string> read_file(const std::string& path);
// Reads a whole regular file of at most `max_bytes`: a folder, a device or
// a pipe, and a larger file, fail with the system's message for that case.
util::Result<std::string> read_regular_file(const std::string& path, std::size_t max_bytes);

// How a write makes sure its bytes survive a power cut.
enum class Flush {
    // The new file is on the disk before it takes the old one's place: for
    // the user's own files.
    EachFile,
    // Nothing is flushed; the caller flushes the folder once after a batch
    // of files that can be made again from the plan (the exports).
    Deferred,
};

// Replaces the file at `path` with `bytes` so that a failure at any point
// leaves the old file whole: the bytes go to a temporary file in the same
// folder and are renamed over the target, which keeps the old file's mode
// and, where the process may, its owner and group (a new file gets 0666 less
// the umask).
// - A symbolic link is followed: the file it points to is replaced and the
//   link stays.
// - A file the process may not write is refused with the system's error
//   ("Permission denied") before anything is written.
// - A file whose folder the process may not write, whose owner or group a
//   new file cannot take over, or that has several hard links, is
//   overwritten in place instead: truncated, written from memory, flushed.
util::Status write_file_atomically(const std::string& path, const std::string& bytes, Flush flush = Flush::EachFile);

// Flushes a folder's list of names to disk, after files were added to it or
// renamed in it.
util::Status sync_folder(const std::string& folder);

// Creates the folder `path` and any missing folders above it.
util::Status create_folders(const std::string& path);
// Creates the parent folder of `path` and any missing folders above it.
util::Status create_parent_folders(const std::string& path);

// Logs "<message>: <absolute path>" at debug level under pacewright::io.
void log_full_path(const std::string& message, const std::string& path);

}  // namespace io

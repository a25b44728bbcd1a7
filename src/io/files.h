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

// What a file holds, which sets the most the program reads of it. Each cap is
// far above what the program itself writes or a real source produces, and low
// enough that a wrong file (a disk image, a link to a device) is refused
// before it fills the memory.
enum class FileKind {
    // A plan: 10,000 workouts take about 30 MB. Cap 256 MiB.
    Plan,
    // The settings, the pace model, a user profile: a few KB. Cap 1 MiB.
    Settings,
    // A page of the manual. Cap 1 MiB.
    ManualPage,
    // A recorded activity: a day of one-second records is about 5 MB. Cap 64 MiB.
    FitActivity,
    // The Garmin ".env" file: a few lines. Cap 64 KiB.
    GarminEnvironment,
    // A bundle of PEM certificates: the system's whole bundle is about
    // 200 KB. Cap 16 MiB.
    CertificateBundle,
};

// The most read of a file of the kind.
std::size_t max_file_bytes(FileKind kind);

// Reads a whole regular file of the kind. The open never blocks (a pipe
// with no writer cannot hang the program), and the errors name the file:
// "y.fit is not a regular file", "big.fit is larger than 64 MiB", or the
// system's message when the file cannot be opened or read.
util::Result<std::string> read_file(const std::string& path, FileKind kind);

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

/*
 * Reads whole files under a size limit set per kind, and turns system error codes into messages.
 * read_file checks the opened descriptor and then hands it to append_all, which counts the bytes
 * again as they arrive; read_all offers the same loop to callers that hold their own descriptor.
 * The rest creates folders, where an existing one counts as success, and logs full paths at debug
 * level.
 */
#include "io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>

#include "util/logging.h"

namespace io {

namespace {

// Appends everything from the descriptor's position to the end of the file to
// `bytes`; returns 0, the errno of a failed read, or EFBIG once more than
// `max_bytes` arrive (a file can grow while it is read).
int append_all(int fd, std::size_t max_bytes, std::string& bytes) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return 0;
        // `bytes` starts empty in both callers and never exceeds the limit, so the subtraction
        // cannot wrap. With a limit of 10 and 8 bytes held, a read of 3 is refused because 3 > 2,
        // and none of it is appended.
        if (static_cast<std::size_t>(n) > max_bytes - bytes.size()) return EFBIG;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

// Starts at the descriptor's current position and leaves it open; bytes read before a failure are
// dropped.
util::Result<std::string> read_all(int fd, std::size_t max_bytes) {
    std::string bytes;
    if (const int code = append_all(fd, max_bytes, bytes); code != 0) return system_error(code);
    return bytes;
}

util::Error system_error(int code) {
    return util::Error{std::strerror(code) + std::string(" (os error ") + std::to_string(code) + ")"};
}

std::size_t max_file_bytes(FileKind kind) {
    constexpr std::size_t kKiB = 1024;
    constexpr std::size_t kMiB = 1024 * kKiB;
    switch (kind) {
        case FileKind::Plan: return 256 * kMiB;
        case FileKind::Settings: return 1 * kMiB;
        case FileKind::ManualPage: return 1 * kMiB;
        case FileKind::FitActivity: return 64 * kMiB;
        case FileKind::GarminEnvironment: return 64 * kKiB;
        case FileKind::CertificateBundle: return 16 * kMiB;
    }
    // For a value without a case above: a limit of 0 admits nothing but an empty file.
    return 0;
}

namespace {

// 65536 bytes is no whole number of MiB and prints as "64 KiB"; 1048576 prints as "1 MiB".
std::string max_file_size_text(FileKind kind) {
    const std::size_t bytes = max_file_bytes(kind);
    return bytes % (1024 * 1024) == 0 ? std::to_string(bytes / (1024 * 1024)) + " MiB"
                                      : std::to_string(bytes / 1024) + " KiB";
}

}  // namespace

util::Result<std::string> read_file(const std::string& path, FileKind kind) {
    const std::string name = std::filesystem::path(path).filename().string();
    const std::size_t max_bytes = max_file_bytes(kind);
    // O_NONBLOCK lets the open of a pipe without a writer return at once, so that the type check
    // below can refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return system_error(errno);
    struct stat info {};
    const util::Error too_large{name + " is larger than " + max_file_size_text(kind)};
    // Failures are collected here rather than returned, so that each path after the open reaches
    // the one close.
    std::optional<util::Error> refused;
    if (::fstat(fd, &info) != 0)
        refused = system_error(errno);
    else if (S_ISDIR(info.st_mode))
        refused = util::Error{name + " is a folder, not a file"};
    else if (!S_ISREG(info.st_mode))
        refused = util::Error{name + " is not a regular file"};
    else if (static_cast<std::uint64_t>(info.st_size) > max_bytes)
        refused = too_large;
    std::string bytes;
    if (!refused) {
        // Regular files ignore O_NONBLOCK, so the reads below wait for the disk as usual.
        const int code = append_all(fd, max_bytes, bytes);
        if (code == EFBIG)
            refused = too_large;
        else if (code != 0)
            refused = system_error(code);
    }
    ::close(fd);
    if (refused) return *refused;
    return bytes;
}

util::Status create_folders(const std::string& path) {
    if (path.empty()) return {};
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) return util::fail(error.message() + " (os error " + std::to_string(error.value()) + ")");
    return {};
}

// A bare file name has an empty parent, which create_folders takes as nothing to do.
util::Status create_parent_folders(const std::string& path) {
    return create_folders(std::filesystem::path(path).parent_path().string());
}

void log_full_path(const std::string& message, const std::string& path) {
    auto& logger = util::logger("pacewright::io");
    // Tested first so that the absolute path is not worked out when debug logging is off.
    if (!logger.should_log(spdlog::level::debug)) return;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    logger.debug("{}: {}", message, error ? path : absolute.string());
}

}  // namespace io

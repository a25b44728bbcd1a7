#include "io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "util/logging.h"

namespace io {

util::Result<std::string> read_all(int fd, std::size_t max_bytes) {
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return system_error(errno);
        }
        if (n == 0) return bytes;
        if (static_cast<std::size_t>(n) > max_bytes - bytes.size()) return system_error(EFBIG);
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

util::Error system_error(int code) {
    return util::Error{std::strerror(code) + std::string(" (os error ") + std::to_string(code) + ")"};
}

util::Result<std::string> read_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return system_error(errno);
    auto bytes = read_all(fd, std::string::npos);
    ::close(fd);
    return bytes;
}

util::Result<std::string> read_regular_file(const std::string& path, std::size_t max_bytes) {
    // Non-blocking, so that a pipe with no writer cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return system_error(errno);
    struct stat info {};
    int refused = 0;
    if (::fstat(fd, &info) != 0)
        refused = errno;
    else if (S_ISDIR(info.st_mode))
        refused = EISDIR;
    else if (!S_ISREG(info.st_mode))
        refused = EINVAL;
    else if (static_cast<std::uint64_t>(info.st_size) > max_bytes)
        refused = EFBIG;
    if (refused != 0) {
        ::close(fd);
        return system_error(refused);
    }
    auto bytes = read_all(fd, max_bytes);
    ::close(fd);
    return bytes;
}

util::Status create_folders(const std::string& path) {
    if (path.empty()) return {};
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) return util::fail(error.message() + " (os error " + std::to_string(error.value()) + ")");
    return {};
}

util::Status create_parent_folders(const std::string& path) {
    return create_folders(std::filesystem::path(path).parent_path().string());
}

void log_full_path(const std::string& message, const std::string& path) {
    auto& logger = util::logger("pacewright::io");
    if (!logger.should_log(spdlog::level::debug)) return;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    logger.debug("{}: {}", message, error ? path : absolute.string());
}

}  // namespace io

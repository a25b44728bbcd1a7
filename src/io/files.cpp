#include "io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "util/logging.h"

namespace io {

util::Error system_error(int code) {
    return util::Error{std::strerror(code) + std::string(" (os error ") + std::to_string(code) + ")"};
}

util::Result<std::string> read_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return system_error(errno);
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            return system_error(code);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

util::Status create_parent_folders(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return {};
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    if (error) return util::fail(error.message() + " (os error " + std::to_string(error.value()) + ")");
    return {};
}

void log_full_path(const std::string& message, const std::string& path) {
    auto& logger = util::logger("pacewright::io");
    if (!logger.should_log(spdlog::level::debug)) return;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    logger.debug("{}: {}", message, error ? path : absolute.string());
}

}  // namespace io

#include "io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "util/logging.h"

namespace io {
namespace {

mode_t current_umask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

util::Status write_all(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return system_error(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    return {};
}

}  // namespace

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

util::Status write_file_atomically(const std::string& path, const std::string& bytes) {
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");

    struct stat existing {};
    mode_t mode = 0666 & ~current_umask();
    if (::stat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) return system_error(EISDIR);
        mode = existing.st_mode & 07777;
    }

    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return system_error(errno);
    const auto abandon = [&](int code) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return system_error(code);
    };
    if (auto status = write_all(fd, bytes); !status) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return status;
    }
    if (::fchmod(fd, mode) != 0) return abandon(errno);
    if (::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return system_error(code);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return system_error(code);
    }
    return {};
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

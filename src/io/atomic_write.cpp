// Writing a user's file so that it is never left half-written, without
// breaking what the user set up around it: links, permissions, ownership.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <optional>
#include <random>

#include "io/files.h"

namespace io {
namespace {

// Enough for any chain of links a user sets up; the system's own limit on
// following links is the same.
constexpr int kMaxLinkHops = 40;

// Closes the descriptor it holds when it goes away.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes now, so that an error of the close itself can be reported.
    util::Status close() {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0) return system_error(errno);
        return {};
    }

private:
    int m_fd;
};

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

std::string folder_of(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// The file a path finally names. A link is followed also when it points at
// a file not yet made, so that the first save through it creates that file.
util::Result<std::string> follow_links(std::string path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT) return path;
            return system_error(errno);
        }
        if (!S_ISLNK(info.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return system_error(errno);
        if (static_cast<std::size_t>(length) == target.size()) return system_error(ENAMETOOLONG);
        target.resize(static_cast<std::size_t>(length));
        if (target.front() != '/') target = (std::filesystem::path(path).parent_path() / target).string();
        path = std::move(target);
    }
    return system_error(ELOOP);
}

// A fresh, unused name beside `path` for the new content; returns the open
// descriptor, or -1 with errno set. Made here rather than by mkstemp so that
// a new file is created with 0666 for the kernel to narrow by the umask,
// which the process cannot read without changing it for every thread.
int create_temporary(const std::string& path, mode_t mode, std::string& temporary) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::filesystem::path target(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(8, ' ');
        for (char& letter : suffix) letter = kLetters[random() % (sizeof kLetters - 1)];
        temporary = (target.parent_path() / ("." + target.filename().string() + "." + suffix)).string();
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Gives the new file the old one's owner, group and mode. False when the
// owner or group cannot be kept, so that replacing the file would hand it
// over to the process's user.
bool take_over_identity(int fd, const struct stat& old) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) return false;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    // After the owner: changing it clears the set-user-ID bit.
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Writes the bytes to a new file beside `path` and renames it over `path`.
// Gives nothing back when the file must be written in place instead: its
// folder refuses new files, or a new file cannot keep its owner or group.
std::optional<util::Status> replace_by_rename(const std::string& path, const std::string& bytes, const struct stat* old,
                                              Flush flush) {
    std::string temporary;
    FileDescriptor fd(create_temporary(path, old ? 0600 : 0666, temporary));
    if (!fd.valid()) {
        const int code = errno;
        if (old && (code == EACCES || code == EPERM)) return std::nullopt;
        return util::Status(system_error(code));
    }
    const auto discard = [&] {
        if (fd.valid()) (void)fd.close();
        ::unlink(temporary.c_str());
    };
    const auto abandon = [&](util::Error error) {
        discard();
        return util::Status(std::move(error));
    };
    if (old && !take_over_identity(fd.get(), *old)) {
        discard();
        return std::nullopt;
    }
    if (auto written = write_all(fd.get(), bytes); !written) return abandon(written.error());
    if (flush == Flush::EachFile && ::fsync(fd.get()) != 0) return abandon(system_error(errno));
    if (auto closed = fd.close(); !closed) return abandon(closed.error());
    if (::rename(temporary.c_str(), path.c_str()) != 0) return abandon(system_error(errno));
    // The file is in place; a folder that cannot be flushed does not undo that.
    if (flush == Flush::EachFile) (void)sync_folder(folder_of(path));
    return util::Status{};
}

// What the file holds now, read from its start.
util::Result<std::string> read_from_start(int fd) {
    if (::lseek(fd, 0, SEEK_SET) < 0) return system_error(errno);
    return read_all(fd, std::string::npos);
}

// Makes the regular file hold exactly `bytes`, on the disk.
util::Status overwrite(int fd, const std::string& bytes) {
    if (::lseek(fd, 0, SEEK_SET) < 0) return system_error(errno);
    if (auto written = write_all(fd, bytes); !written) return written;
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return system_error(errno);
    if (::fsync(fd) != 0) return system_error(errno);
    return {};
}

// Asks the file system for room for `size` bytes before anything is
// overwritten, so that a full disk refuses the save while the old content
// is still whole. File systems that cannot reserve space are written
// without a reservation.
util::Status reserve(int fd, std::size_t size, std::size_t old_size) {
    if (size <= old_size) return {};
    const int code = ::posix_fallocate(fd, 0, static_cast<off_t>(size));
    if (code == 0 || code == EOPNOTSUPP || code == EINVAL) return {};
    // The C library's fallback for file systems without fallocate may have
    // grown the file before it ran out of room.
    (void)::ftruncate(fd, static_cast<off_t>(old_size));
    return system_error(code);
}

// Writes the old content back and reads it again to be sure it is there.
bool put_back(int fd, const std::string& previous) {
    if (!overwrite(fd, previous)) return false;
    const auto now = read_from_start(fd);
    return now && *now == previous;
}

util::Error with_outcome(const util::Error& error, const char* outcome) {
    return util::fail(error.message + ". " + outcome);
}

constexpr const char* kUnchanged = "The file on disk is unchanged.";
constexpr const char* kDamaged =
    "The file on disk could not be put back as it was and may be damaged: save to another file.";

// Overwrites the open file with the whole new content, already in memory, so
// that it stays the same file for every name it has. The old content is
// kept in memory too: any failure puts it back, and the error says whether
// the file on disk is unchanged.
util::Status write_in_place(FileDescriptor& fd, const std::string& bytes, const struct stat& old, bool readable) {
    if (!S_ISREG(old.st_mode)) {
        // Pipes and devices take the bytes as they come and no flush.
        if (auto written = write_all(fd.get(), bytes); !written) return written;
        if (::fsync(fd.get()) != 0 && errno != EINVAL) return system_error(errno);
        return fd.close();
    }
    std::optional<std::string> previous;
    if (readable) {
        auto read = read_from_start(fd.get());
        if (!read) return with_outcome(read.error(), kUnchanged);
        previous = std::move(*read);
    }
    const std::size_t old_size = previous ? previous->size() : static_cast<std::size_t>(old.st_size);
    if (auto reserved = reserve(fd.get(), bytes.size(), old_size); !reserved)
        return with_outcome(reserved.error(), kUnchanged);
    if (auto written = overwrite(fd.get(), bytes); !written) {
        const bool restored = previous && put_back(fd.get(), *previous);
        return with_outcome(written.error(), restored ? kUnchanged : kDamaged);
    }
    return fd.close();
}

}  // namespace

util::Status write_file_atomically(const std::string& path, const std::string& bytes, Flush flush) {
    const auto real = follow_links(path);
    if (!real) return real.error();
    struct stat old {};
    if (::stat(real->c_str(), &old) != 0) {
        if (errno != ENOENT) return system_error(errno);
        return *replace_by_rename(*real, bytes, nullptr, flush);
    }
    if (S_ISDIR(old.st_mode)) return system_error(EISDIR);
    // Opening for writing meets exactly the refusal a plain write would,
    // before a single byte is written. O_NONBLOCK keeps a pipe nobody reads
    // from hanging the save. Reading too lets an overwrite in place keep the
    // old content to put back; a file the user may write but not read is
    // still written.
    const bool regular = S_ISREG(old.st_mode);
    int fd = ::open(real->c_str(), (regular ? O_RDWR : O_WRONLY) | O_CLOEXEC | O_NONBLOCK);
    const bool readable = fd >= 0 && regular;
    if (fd < 0 && regular && errno == EACCES) fd = ::open(real->c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    FileDescriptor existing(fd);
    if (!existing.valid()) return system_error(errno);
    if (regular && old.st_nlink == 1)
        if (auto replaced = replace_by_rename(*real, bytes, &old, flush)) return *replaced;
    return write_in_place(existing, bytes, old, readable);
}

util::Status sync_folder(const std::string& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) return system_error(errno);
    if (::fsync(fd.get()) != 0) return system_error(errno);
    return fd.close();
}

}  // namespace io

// Every user or cache file is read through one bounded reader: whatever the
// file holds and however large it claims to be, the reader returns exactly
// its bytes up to the kind's cap and refuses it, naming it, beyond.
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "io/files.h"

namespace {

constexpr std::array kKinds{
    io::FileKind::Plan,        io::FileKind::Settings,          io::FileKind::ManualPage,
    io::FileKind::FitActivity, io::FileKind::GarminEnvironment, io::FileKind::CertificateBundle};

// One file in memory for the whole run, named through /proc so that the
// reader opens it by path like any other.
int memory_file() {
    static const int fd = ::memfd_create("bounded_read", MFD_CLOEXEC);
    return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const io::FileKind kind = kKinds[data[0] % kKinds.size()];
    // With the second byte odd, a hole grows the file past the cap after its bytes.
    const bool past_cap = (data[1] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t cap = io::max_file_bytes(kind);

    const int fd = memory_file();
    if (fd < 0 || ::ftruncate(fd, 0) != 0) __builtin_trap();
    if (::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) __builtin_trap();
    const std::size_t file_size = past_cap ? cap + 1 + bytes.size() : bytes.size();
    if (::ftruncate(fd, static_cast<off_t>(file_size)) != 0) __builtin_trap();

    const auto read = io::read_file("/proc/self/fd/" + std::to_string(fd), kind);
    if (file_size > cap) {
        if (read.ok() || read.message().find(" is larger than ") == std::string::npos) __builtin_trap();
    } else if (!read.ok() || *read != bytes) {
        __builtin_trap();
    }
    return 0;
}

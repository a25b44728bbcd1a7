// Any bytes must give a profile or an error value, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io/user_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto user = io::parse_user_json(std::string_view(reinterpret_cast<const char*>(data), size));
    // A profile that was read must write back and read again to the same value.
    if (user) {
        const auto again = io::parse_user_json(io::user_to_json(*user));
        if (!again || !(*again == *user)) __builtin_trap();
    }
    return 0;
}

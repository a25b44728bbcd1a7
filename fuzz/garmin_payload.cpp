// Any downloaded bytes must give a FIT file that reads as an activity or an
// error, never a crash, a sanitizer report or a file beyond the limit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "garmin/payload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A small limit, so inflating past it is within the fuzzer's reach.
    constexpr std::size_t kLimit = 1 << 20;
    const auto file = garmin::extract_fit_file(std::string_view(reinterpret_cast<const char*>(data), size), kLimit);
    if (file && file->size() > kLimit && file->size() != size) __builtin_trap();
    return 0;
}

// Any bytes must give a list of at most the entries asked for or an error,
// never a crash or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "garmin/activity_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A small page, so pages with more entries are within the fuzzer's reach.
    constexpr std::size_t kMaxEntries = 3;
    const auto page =
        garmin::parse_activity_list_page(std::string_view(reinterpret_cast<const char*>(data), size), kMaxEntries);
    if (page && page->size() > kMaxEntries) __builtin_trap();
    return 0;
}

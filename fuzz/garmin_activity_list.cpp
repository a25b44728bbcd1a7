// Any bytes must give a list of activities or an error, never a crash or a
// sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "garmin/activity_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto page = garmin::parse_activity_list_page(std::string_view(reinterpret_cast<const char*>(data), size));
    // Every entry comes from at least a few bytes of input.
    if (page && page->size() > size) __builtin_trap();
    return 0;
}

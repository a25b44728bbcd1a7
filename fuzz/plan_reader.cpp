// Any bytes must give a plan or an error, never a crash or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io/plan_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto plan = io::parse_plan_json(std::string_view(reinterpret_cast<const char*>(data), size));
    if (plan) {
        // Whatever was read must write back and read again to the same plan.
        const auto again = io::parse_plan_json(io::plan_to_json(*plan));
        if (!again || !(*again == *plan)) __builtin_trap();
    }
    return 0;
}

// Any bytes must give a plan or an error, never a crash or a sanitizer report.
// The fast DOM reader may decline anything, but whatever it reads the
// On-Demand reader, which decides what a plan file is, must read to the same
// plan.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io/plan_file.h"
#include "io/plan_json_read.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto fast = io::parse_plan_json_dom(bytes);
    const auto plan = io::parse_plan_json_on_demand(bytes);
    if (fast && (!plan || !(*fast == *plan))) __builtin_trap();
    if (plan) {
        // Whatever was read must write back and read again to the same plan.
        const auto again = io::parse_plan_json(io::plan_to_json(*plan));
        if (!again || !(*again == *plan)) __builtin_trap();
    }
    return 0;
}

// Any bytes must give an activity summary or an error, never a crash, a hang
// or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fit_activity/activity_summary.h"
#include "fit_activity/selection_label.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto summary = fit_activity::parse_activity("fuzz.fit", bytes);
    if (summary) {
        // A summary is only returned with something to import, and its label
        // must always be printable.
        if (summary->distance == 0 && summary->duration.is_zero()) __builtin_trap();
        if (fit_activity::fit_selection_label(0, *summary).empty()) __builtin_trap();
    } else if (summary.message().rfind("fuzz.fit ", 0) != 0) {
        __builtin_trap();
    }
    return 0;
}

#include <fmt/format.h>

#include "app/app.h"
#include "calculators/fix_activity_times.h"

namespace app {

Task App::on(const msg::FixActivityTimes&) {
    if (!plan.current) {
        activity_times.fix_time_result = "No plan is currently loaded.";
    } else {
        // A change here is an undo step like any other: the history hook
        // sees the plan differ once this returns.
        const calculators::FixedActivityTimes fixed = calculators::fix_activity_times(*plan.current);
        activity_times.fix_time_result =
            fmt::format("Fixed {} planned and {} completed activity duration(s) to match reps x distance x pace.",
                        fixed.planned, fixed.completed);
    }
    dialog.modal = Modal::FixTimeResult;
    return {};
}

}  // namespace app

#include <fmt/format.h>

#include "app/app.h"
#include "calculators/fix_activity_times.h"

namespace app {

static Task on(App& app, const msg::FixActivityTimes&) {
    if (!app.plan.current) {
        app.activity_times.fix_time_result = "No plan is currently loaded.";
    } else {
        // A change here is an undo step like any other: the history hook
        // sees the plan differ once this returns.
        const calculators::FixedActivityTimes fixed = calculators::fix_activity_times(*app.plan.current);
        app.activity_times.fix_time_result =
            fmt::format("Fixed {} planned and {} completed activity duration(s) to match reps x distance x pace.",
                        fixed.planned, fixed.completed);
    }
    app.dialog.modal = Modal::FixTimeResult;
    return {};
}

Task update(App& app, MessageOf<ActivityTimesMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

/*
 * Puts one workout type or activity part at a time into the plan filter or takes it out; neither
 * handler starts follow-up work.
 */
#include "app/app.h"

namespace app {

static Task on(App& app, const msg::FilterWorkoutTypeToggled& m) {
    app.filter.plan_filter.workout_types.set(m.type, m.included);
    return {};
}

static Task on(App& app, const msg::FilterActivityPartToggled& m) {
    app.filter.plan_filter.activity_parts.set(m.part, m.included);
    return {};
}

Task update(App& app, MessageOf<FilterMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

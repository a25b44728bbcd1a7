#include "app/app.h"

namespace app {

Task App::on(const msg::FilterWorkoutTypeToggled& m) {
    filter.plan_filter.workout_types.set(m.type, m.included);
    return {};
}

Task App::on(const msg::FilterActivityPartToggled& m) {
    filter.plan_filter.activity_parts.set(m.part, m.included);
    return {};
}

}  // namespace app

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

Task App::on(const msg::FilterPeriodChanged& m) {
    filter.plan_filter.period = m.period;
    return {};
}

Task App::on(const msg::FilterBlockChanged& m) {
    filter.plan_filter.block = m.block;
    return {};
}

Task App::on(const msg::FilterActivityDoneChanged& m) {
    filter.plan_filter.done_state = m.done_state;
    return {};
}

Task App::on(const msg::ResetFilter&) {
    filter.plan_filter = calculators::PlanFilter{};
    return {};
}

}  // namespace app

#include "app/app.h"

namespace app {

namespace {

Task on(App& app, const msg::FilterWorkoutTypeToggled& m) {
    app.filter.plan_filter.workout_types.set(m.type, m.included);
    return {};
}

Task on(App& app, const msg::FilterActivityPartToggled& m) {
    app.filter.plan_filter.activity_parts.set(m.part, m.included);
    return {};
}

}  // namespace

Task update(App& app, MessageOf<FilterMessages> message) {
    return message.reduce([&app](const auto& m) -> decltype(on(app, m)) { return on(app, m); });
}

}  // namespace app

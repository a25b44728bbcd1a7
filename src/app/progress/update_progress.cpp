#include <algorithm>
#include <utility>

#include "app/app.h"

namespace app {
namespace {

// The plan's first and last day, or nothing when the end comes first.
std::optional<std::pair<util::Date, util::Date>> plan_days(const App& app) {
    const model::Plan* plan = app.current_plan();
    if (!plan || plan->m_end < plan->m_start) return std::nullopt;
    return std::pair{plan->m_start, plan->m_end};
}

util::Date clamped(util::Date day, const std::pair<util::Date, util::Date>& days) {
    return std::clamp(day, days.first, days.second);
}

}  // namespace

static Task on(App& app, const msg::OpenProgressDialog&) {
    app.progress.cursor.reset();
    app.dialog.modal = Modal::Progress;
    return {};
}

static Task on(App& app, const msg::ProgressCursorStepped& m) {
    const auto days = plan_days(app);
    const auto from = progress_cursor_day(app);
    if (!days || !from) return {};
    // Dates near the calendar's ends have no neighbour; the cursor stays.
    const auto moved = util::add_days(*from, m.days);
    app.progress.cursor = moved ? clamped(*moved, *days) : *from;
    return {};
}

static Task on(App& app, const msg::ProgressDayPointed& m) {
    if (const auto days = plan_days(app)) app.progress.cursor = clamped(m.day, *days);
    return {};
}

Task update(App& app, MessageOf<ProgressMessages> message) { return reduce_with_on(app, message); }

std::optional<util::Date> progress_cursor_day(const App& app) {
    const auto days = plan_days(app);
    if (!days) return std::nullopt;
    // The plan's days may have changed since the cursor was placed.
    return clamped(app.progress.cursor.value_or(app.today()), *days);
}

}  // namespace app

/*
 * Runs the find bar's search over the plan and moves the plan table to the match shown. A changed
 * query and a step both search again before they reveal anything, so the workout indices in the
 * matches fit the plan as it is now. The current match is a position in that list, not a workout
 * index. Going to a block leaves the find state alone.
 */
#include <algorithm>

#include "app/app.h"
#include "calculators/plan_search.h"

namespace app {

std::optional<std::size_t> FindState::current_workout() const {
    if (!current || *current >= matches.size()) return std::nullopt;
    return matches[*current];
}

std::string find_status(const FindState& find) {
    if (find.query.empty()) return {};
    if (find.matches.empty()) return "No matches";
    // Positions count from zero, so a current of 2 among 17 matches reads "3 of 17".
    return std::to_string(find.current.value_or(0) + 1) + " of " + std::to_string(find.matches.size());
}

// Searched again on every step as well, so that edits made since the last
// search count and a workout deleted meanwhile is never shown.
static void search(App& app) {
    FindState& find = app.find;
    // Taken before the matches are replaced, since the position means nothing in the new list.
    const std::optional<std::size_t> shown = find.current_workout();
    find.matches = app.plan.current ? calculators::find_workouts(*app.plan.current, app.filter.plan_filter, find.query)
                                    : decltype(find.matches){};
    find.current.reset();
    if (find.matches.empty()) return;
    const auto kept = shown ? std::find(find.matches.begin(), find.matches.end(), *shown) : find.matches.end();
    // With workout 12 shown and new matches 4, 12 and 30, the position becomes 1; if 12 is gone,
    // it falls back to 0.
    find.current = kept == find.matches.end() ? 0 : static_cast<std::size_t>(kept - find.matches.begin());
}

static void reveal_current(App& app) {
    const auto workout = app.find.current_workout();
    if (!workout || !app.plan.current) return;
    app.plan_table.bring_into_view(calculators::block_key(*app.plan.current->m_workouts[*workout]), *workout);
}

static void step(App& app, std::ptrdiff_t by) {
    search(app);
    FindState& find = app.find;
    if (find.matches.empty()) return;
    const auto count = static_cast<std::ptrdiff_t>(find.matches.size());
    const auto at = static_cast<std::ptrdiff_t>(find.current.value_or(0));
    // The remainder of a negative number is negative in C++, hence the added count: from 0 of 3
    // matches, one step back gives -1, then 2.
    find.current = static_cast<std::size_t>(((at + by) % count + count) % count);
    reveal_current(app);
}

static Task on(App& app, const msg::OpenFind&) {
    app.find.open = true;
    ++app.find.focus_requests;
    return {};
}

static Task on(App& app, const msg::FindQueryChanged& m) {
    app.find.query = m.text;
    search(app);
    reveal_current(app);
    return {};
}

static Task on(App& app, const msg::FindNext&) {
    step(app, 1);
    return {};
}

static Task on(App& app, const msg::FindPrevious&) {
    step(app, -1);
    return {};
}

static Task on(App& app, const msg::CloseFind&) {
    app.find.open = false;
    // The query and matches stay, but no workout counts as shown any more.
    app.find.current.reset();
    return {};
}

static Task on(App& app, const msg::GoToToday&) {
    if (!app.plan.current) return {};
    const util::Date today = app.today();
    const auto block = calculators::block_holding(*app.plan.current, app.settings.active.days_in_block, today);
    if (!block) return app.show_toast("No block of this plan holds today, " + util::format_iso_date(today) + ".");
    app.plan_table.bring_into_view(*block, std::nullopt);
    return {};
}

static Task on(App& app, const msg::ShowBlockInPlan& m) {
    app.dialog.modal.reset();
    app.plan_table.bring_into_view({m.period, m.block}, std::nullopt);
    return {};
}

Task update(App& app, MessageOf<FindMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

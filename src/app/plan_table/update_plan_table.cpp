/*
 * Applies what the user does in the plan table to the application state. `update` passes its
 * messages through `reduce_with_on` to the `on` overloads, which change either the table's view
 * state (collapsed headers, open date pickers) or the open plan. Workout edits look the workout up
 * with `table_workout` first, so an index past the end or a closed plan changes nothing, and then
 * write through the box's `edit()`. The handlers return an empty task, except deletion, which
 * returns a toast.
 */
#include <string_view>

#include "app/app.h"
#include "calculators/duration_text.h"
#include "util/text.h"
#include "util/unsigned_text.h"

namespace app {

// Null when no plan is open or the index is past the end. Use the pointer at once: deleting or
// editing a workout can leave it on an old value, so look it up again afterwards.
const model::Workout* App::table_workout(std::size_t workout) const {
    if (!plan.current || workout >= plan.current->m_workouts.size()) return nullptr;
    return &*plan.current->m_workouts[workout];
}

namespace {

// Writes the activity's field only when the value differs: an edit copies the
// workout out of the history it shares, and an unchanged value must not.
template <class Field, class Value>
void set_activity_field(App& app, std::size_t workout, std::size_t activity, Field model::Activity::*field,
                        const Value& value) {
    const model::Workout* found = app.table_workout(workout);
    // Checked left to right, so the activity is read only once its index is known to exist.
    if (!found || activity >= found->m_activities.size() || found->m_activities[activity].*field == value) return;
    app.plan.current->m_workouts[workout].edit().m_activities[activity].*field = value;
}

}  // namespace

// Opens both headers above the place, since a collapsed one has no rows beneath it to show. The
// serial rises with each request (1, then 2), so asking for the same place twice still gives a
// different `reveal`.
void PlanTableState::bring_into_view(calculators::BlockKey block, std::optional<std::size_t> workout) {
    collapsed_periods.erase(block.period);
    collapsed_blocks.erase({block.period, block.block});
    reveal = TableReveal{block, workout, reveal ? reveal->serial + 1 : 1};
}

static Task on(App& app, const msg::PeriodCollapsedChanged& m) {
    if (m.collapsed)
        app.plan_table.collapsed_periods.insert(m.period);
    else
        app.plan_table.collapsed_periods.erase(m.period);
    return {};
}

// Blocks are kept apart from periods, so collapsing and reopening a period leaves its blocks as
// they were.
static Task on(App& app, const msg::BlockCollapsedChanged& m) {
    if (m.collapsed)
        app.plan_table.collapsed_blocks.insert({m.period, m.block});
    else
        app.plan_table.collapsed_blocks.erase({m.period, m.block});
    return {};
}

static Task on(App& app, const msg::BlockStatusChanged& m) {
    if (app.plan.current) app.plan.current->set_block_status(m.period, m.block, m.status);
    return {};
}

// A missing entry means closed. Closing therefore needs no check of the index, while opening must
// not leave an entry for a workout that does not exist.
void DatePickerOf<WorkoutRowPicker>::set_open(App& app, std::size_t workout, bool open) {
    if (!open)
        app.plan_table.open_date_pickers.erase(workout);
    else if (app.table_workout(workout))
        app.plan_table.open_date_pickers[workout] = true;
}

void DatePickerOf<WorkoutRowPicker>::set_day(App& app, std::size_t workout, util::Date day) {
    if (app.table_workout(workout)) app.plan.current->m_workouts[workout].edit().m_planned_date = day;
}

static Task on(App& app, const msg::WorkoutSessionSlotChanged& m) {
    const model::Workout* workout = app.table_workout(m.workout);
    // A slot means nothing without a day to place it on.
    if (workout && workout->m_planned_date && workout->m_session_slot != m.slot)
        app.plan.current->m_workouts[m.workout].edit().m_session_slot = m.slot;
    return {};
}

static Task on(App& app, const msg::WorkoutNotesChanged& m) {
    const model::Workout* workout = app.table_workout(m.workout);
    if (workout && workout->m_notes != m.text) app.plan.current->m_workouts[m.workout].edit().m_notes = m.text;
    return {};
}

// Blank text clears the rate, "150" stores 150, and "15x" leaves the stored rate alone.
static Task on(App& app, const msg::WorkoutAvgHeartRateChanged& m) {
    const model::Workout* workout = app.table_workout(m.workout);
    if (!workout) return {};
    const std::string_view text = util::trim(m.text);
    std::optional<std::uint32_t> rate;
    if (!text.empty()) {
        rate = util::parse_unsigned<std::uint32_t>(text);
        // Anything but digits is refused; the field then shows the stored value again.
        if (!rate) return {};
    }
    if (workout->m_avg_heart_rate != rate) app.plan.current->m_workouts[m.workout].edit().m_avg_heart_rate = rate;
    return {};
}

static Task on(App& app, const msg::DeleteWorkout& m) {
    if (!app.table_workout(m.workout)) return {};
    // The lookup above also proved that a plan is open, which this dereference relies on.
    auto& workouts = app.plan.current->m_workouts;
    workouts.erase(workouts.begin() + static_cast<std::ptrdiff_t>(m.workout));
    // The pickers are keyed by index, and every index after the deleted one moved.
    app.plan_table.open_date_pickers.clear();
    return app.show_toast("Workout deleted. Press Ctrl+Z to undo");
}

static Task on(App& app, const msg::ActivityRepsCompletedChanged& m) {
    set_activity_field(app, m.workout, m.activity, &model::Activity::m_num_reps_completed, m.value);
    return {};
}

// Compared as a parsed duration, so retyping the same time in another spelling writes nothing.
static Task on(App& app, const msg::ActivityTimeNeededChanged& m) {
    set_activity_field(app, m.workout, m.activity, &model::Activity::m_time_needed,
                       calculators::parse_duration_string(m.text));
    return {};
}

// Text that does not parse keeps the stored distance.
static Task on(App& app, const msg::ActivityDistanceCoveredChanged& m) {
    if (const auto distance = util::parse_unsigned<std::uint64_t>(m.text))
        set_activity_field(app, m.workout, m.activity, &model::Activity::m_distance_covered, *distance);
    return {};
}

static Task on(App& app, const msg::ActivityPaceAchievedChanged& m) {
    set_activity_field(app, m.workout, m.activity, &model::Activity::m_pace_achieved,
                       calculators::parse_pace_to_duration(m.text));
    return {};
}

Task update(App& app, MessageOf<PlanTableMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

#include "app/app.h"
#include "app/local_date.h"

namespace app {

util::Date App::today() const { return local_date(m_platform); }

std::span<const CalendarEntry> App::calendar_entries() const {
    if (!plan.current) return {};
    return calendar.index.entries(*plan.current, history.revision, settings.active.days_in_block, today());
}

util::Date App::calendar_agenda_day() const { return calendar.selected_day.value_or(calendar.shown_month); }

namespace {

void select_calendar_day(App& app, util::Date day) {
    app.calendar.selected_day = day;
    app.calendar.shown_month = util::calendar_month_start(day);
}

void focus_calendar_month(App& app, util::Date month) {
    app.calendar.shown_month = month;
    app.calendar.selected_day = first_entry_day_in_month(app.calendar_entries(), month);
}

// Gives the entry its new day and follows it there. A reference that names
// nothing (the plan changed under a stale drag) moves nothing.
void move_entry(App& app, CalendarEntryRef entry, util::Date day) {
    if (!app.plan.current) return;
    model::Plan& plan = *app.plan.current;
    if (entry.competition) {
        if (entry.index >= plan.m_competitions.size()) return;
        model::Competition& competition = plan.m_competitions[entry.index];
        if (competition.m_date == day) return;
        competition.m_date = day;
    } else {
        if (entry.index >= plan.m_workouts.size()) return;
        // An undated workout has no chip, so it cannot have been moved.
        const std::optional<util::Date>& planned = plan.m_workouts[entry.index]->m_planned_date;
        if (!planned || *planned == day) return;
        plan.m_workouts[entry.index].edit().m_planned_date = day;
    }
    select_calendar_day(app, day);
}

std::optional<util::Date> entry_day(const App& app, CalendarEntryRef entry) {
    const model::Plan* plan = app.current_plan();
    if (!plan) return std::nullopt;
    if (entry.competition)
        return entry.index < plan->m_competitions.size() ? std::optional(plan->m_competitions[entry.index].m_date)
                                                         : std::nullopt;
    return entry.index < plan->m_workouts.size() ? plan->m_workouts[entry.index]->m_planned_date : std::nullopt;
}

}  // namespace

static Task on(App& app, const msg::OpenCalendarDialog&) {
    select_calendar_day(app, calendar_start_day(app.current_plan(), app.today()));
    app.dialog.modal = Modal::Calendar;
    return {};
}

static Task on(App& app, const msg::CalendarPreviousMonth&) {
    focus_calendar_month(app, util::previous_month_start(app.calendar.shown_month));
    return {};
}

static Task on(App& app, const msg::CalendarNextMonth&) {
    focus_calendar_month(app, util::next_month_start(app.calendar.shown_month));
    return {};
}

static Task on(App& app, const msg::CalendarDaySelected& m) {
    select_calendar_day(app, m.date);
    return {};
}

static Task on(App& app, const msg::CalendarShowToday&) {
    select_calendar_day(app, app.today());
    return {};
}

static Task on(App& app, const msg::CalendarEntryDropped& m) {
    move_entry(app, m.entry, m.day);
    return {};
}

static Task on(App& app, const msg::CalendarEntryShifted& m) {
    if (const std::optional<util::Date> from = entry_day(app, m.entry))
        if (const std::optional<util::Date> to = util::add_days(*from, m.days)) move_entry(app, m.entry, *to);
    return {};
}

static Task on(App& app, const msg::CalendarAddWorkoutOn& m) {
    if (!app.plan.current) return {};
    NewWorkoutForm& form = app.workout_dialogs.new_workout;
    if (form.planned_date != m.day) form.session_slot = model::SessionSlot::Any;
    form.planned_date = m.day;
    form.date_picker_open = false;
    app.dialog.modal = Modal::NewWorkout;
    app.dialog.return_to = Modal::Calendar;
    return {};
}

static Task on(App& app, const msg::CalendarEditWorkout& m) {
    open_edit_workout(app, m.workout);
    app.dialog.return_to = Modal::Calendar;
    return {};
}

Task update(App& app, MessageOf<CalendarMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

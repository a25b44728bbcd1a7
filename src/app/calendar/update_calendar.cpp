#include "app/app.h"
#include "app/local_date.h"

namespace app {

util::Date App::today() const { return local_date(m_platform); }

std::vector<CalendarEntry> App::calendar_entries() const {
    if (!plan.current) return {};
    return app::calendar_entries(*plan.current, settings.active.days_in_block, today());
}

util::Date App::calendar_agenda_day() const { return calendar.selected_day.value_or(calendar.shown_month); }

static Task on(App& app, const msg::OpenCalendarDialog&) {
    const util::Date start = calendar_start_day(app.current_plan(), app.today());
    app.calendar.shown_month = util::calendar_month_start(start);
    app.calendar.selected_day = start;
    app.dialog.modal = Modal::Calendar;
    return {};
}

namespace {

void focus_calendar_month(App& app, util::Date month) {
    app.calendar.shown_month = month;
    app.calendar.selected_day = first_entry_day_in_month(app.calendar_entries(), month);
}

}  // namespace

static Task on(App& app, const msg::CalendarPreviousMonth&) {
    focus_calendar_month(app, util::previous_month_start(app.calendar.shown_month));
    return {};
}

static Task on(App& app, const msg::CalendarNextMonth&) {
    focus_calendar_month(app, util::next_month_start(app.calendar.shown_month));
    return {};
}

static Task on(App& app, const msg::CalendarDaySelected& m) {
    app.calendar.selected_day = m.date;
    app.calendar.shown_month = util::calendar_month_start(m.date);
    return {};
}

Task update(App& app, MessageOf<CalendarMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

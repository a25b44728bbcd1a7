#include "app/app.h"
#include "app/local_date.h"

namespace app {

util::Date App::today() const { return local_date(m_platform); }

std::vector<CalendarEntry> App::calendar_entries() const {
    if (!plan.current) return {};
    return app::calendar_entries(*plan.current, settings.active.days_in_block);
}

util::Date App::calendar_agenda_day() const { return calendar.selected_day.value_or(calendar.shown_month); }

void App::open_calendar_dialog() {
    const util::Date start = calendar_start_day(current_plan(), today());
    calendar.shown_month = util::calendar_month_start(start);
    calendar.selected_day = start;
    dialog.modal = Modal::Calendar;
}

void App::focus_calendar_month(util::Date month) {
    calendar.shown_month = month;
    calendar.selected_day = first_entry_day_in_month(calendar_entries(), month);
}

Task App::on(const msg::OpenCalendarDialog&) {
    open_calendar_dialog();
    return {};
}

Task App::on(const msg::CalendarPreviousMonth&) {
    focus_calendar_month(util::previous_month_start(calendar.shown_month));
    return {};
}

Task App::on(const msg::CalendarNextMonth&) {
    focus_calendar_month(util::next_month_start(calendar.shown_month));
    return {};
}

Task App::on(const msg::CalendarDaySelected& m) {
    calendar.selected_day = m.date;
    calendar.shown_month = util::calendar_month_start(m.date);
    return {};
}

}  // namespace app

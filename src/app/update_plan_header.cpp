/*
 * Applies edits of the plan's name, start and end to the current plan, and records whether each
 * date picker is open. Without a current plan a picked day is dropped, while typed name text still
 * lands in plan.name_text.
 */
#include "app/app.h"

namespace app {

// Every keystroke edits the plan; consecutive keystrokes merge into one
// undo step.
Task App::on(const msg::PlanNameChanged& changed) {
    plan.name_text = changed.text;
    if (plan.current) plan.current->m_name = changed.text;
    return {};
}

void DatePickerOf<PlanStartPicker>::set_open(App& app, NoRow, bool open) { app.plan.start_picker_open = open; }

void DatePickerOf<PlanStartPicker>::set_day(App& app, NoRow, util::Date day) {
    if (app.plan.current) app.plan.current->m_start = day;
}

void DatePickerOf<PlanEndPicker>::set_open(App& app, NoRow, bool open) { app.plan.end_picker_open = open; }

void DatePickerOf<PlanEndPicker>::set_day(App& app, NoRow, util::Date day) {
    if (app.plan.current) app.plan.current->m_end = day;
}

}  // namespace app

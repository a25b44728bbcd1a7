/*
 * Writes edits of the plan's name and dates straight into the current plan. Opening a day pop-up
 * only sets a flag in the plan state, while a chosen day changes the plan itself.
 */
#include "app/app.h"

namespace app {

// Every keystroke edits the plan; consecutive keystrokes merge into one
// undo step.
static Task on(App& app, const msg::PlanNameChanged& changed) {
    app.plan.name_text = changed.text;
    // The field keeps its text even when no plan is there to take the name.
    if (app.plan.current) app.plan.current->m_name = changed.text;
    return {};
}

void DatePickerOf<PlanStartPicker>::set_open(App& app, NoRow, bool open) { app.plan.start_picker_open = open; }

void DatePickerOf<PlanStartPicker>::set_day(App& app, NoRow, util::Date day) {
    // Without a current plan the chosen day is dropped.
    if (app.plan.current) app.plan.current->m_start = day;
}

void DatePickerOf<PlanEndPicker>::set_open(App& app, NoRow, bool open) { app.plan.end_picker_open = open; }

void DatePickerOf<PlanEndPicker>::set_day(App& app, NoRow, util::Date day) {
    if (app.plan.current) app.plan.current->m_end = day;
}

Task update(App& app, MessageOf<PlanHeaderMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

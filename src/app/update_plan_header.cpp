#include "app/app.h"

namespace app {

// Every keystroke edits the plan; consecutive keystrokes merge into one
// undo step.
Task App::on(const msg::PlanNameChanged& changed) {
    plan.name_text = changed.text;
    if (plan.current) plan.current->m_name = changed.text;
    return {};
}

Task App::on(const msg::ShowPlanStartDatePicker&) {
    plan.start_picker_open = true;
    return {};
}

Task App::on(const msg::CancelPlanStartDatePicker&) {
    plan.start_picker_open = false;
    return {};
}

Task App::on(const msg::SubmitPlanStartDate& submitted) {
    if (plan.current) plan.current->m_start = submitted.date;
    plan.start_picker_open = false;
    return {};
}

Task App::on(const msg::ShowPlanEndDatePicker&) {
    plan.end_picker_open = true;
    return {};
}

Task App::on(const msg::CancelPlanEndDatePicker&) {
    plan.end_picker_open = false;
    return {};
}

Task App::on(const msg::SubmitPlanEndDate& submitted) {
    if (plan.current) plan.current->m_end = submitted.date;
    plan.end_picker_open = false;
    return {};
}

}  // namespace app

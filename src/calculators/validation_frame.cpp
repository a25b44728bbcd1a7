/*
 * Carries a report line from start to verdict: a rule opens it with untested(), lets
 * testable_plan() explain why there is nothing to test, and closes it with passed() or the
 * offender list's fail(). The line is handed along by value, so callers move it in and return the
 * result.
 */
#include "calculators/validation_frame.h"

namespace calculators::validation {

float fraction_of_percent(std::uint32_t percent) { return static_cast<float>(percent) / 100.0f; }

std::string shown_percent(float fraction) { return fmt::format("{:.0f}", fraction * 100.0f); }

PlanValidationCheck untested(std::string title) { return PlanValidationCheck{std::move(title), {}, false}; }

// A non-null result has at least one workout.
const model::Plan* testable_plan(PlanValidationCheck& check, const model::Plan* plan,
                                 std::string_view no_workouts_detail) {
    if (plan == nullptr) {
        check.detail = "No current plan loaded.";
        return nullptr;
    }
    if (plan->m_workouts.empty()) {
        check.detail = no_workouts_detail;
        return nullptr;
    }
    return plan;
}

PlanValidationCheck passed(PlanValidationCheck check, std::string detail) {
    check.detail = std::move(detail);
    check.passed = true;
    return check;
}

PlanValidationCheck OffenderList::fail(PlanValidationCheck check) && {
    // The constructor reserved one extra byte for this full stop.
    m_text.push_back('.');
    check.detail = std::move(m_text);
    check.passed = false;
    return check;
}

}  // namespace calculators::validation

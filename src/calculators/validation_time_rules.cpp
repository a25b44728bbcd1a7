// Rules about activity durations: the time written down must be what the
// repetitions, distance and pace beside it add up to.

#include "calculators/activity_time.h"
#include "calculators/duration_text.h"
#include "calculators/validation_frame.h"
#include "calculators/validation_rules.h"

namespace calculators {

using namespace validation;

namespace {

// The four values of an activity one rule compares: planned or completed.
struct TimedDistance {
    util::Duration duration;
    std::uint32_t reps = 0;
    std::uint64_t distance = 0;
    util::Duration pace;
};

// Filled by position, so the order must stay that of the fields in TimedDistance: duration, reps,
// distance, pace.
TimedDistance planned_values(const model::Activity& activity) {
    return {activity.m_duration, activity.m_num_reps, activity.m_distance, activity.m_target_pace};
}

// Takes the completed numbers alone, so an activity done differently from its plan still passes
// when its own four values agree.
TimedDistance completed_values(const model::Activity& activity) {
    return {activity.m_time_needed, activity.m_num_reps_completed, activity.m_distance_covered,
            activity.m_pace_achieved};
}

// The wording that sets the two rules apart; the logic they share is in activity_times.
struct TimeRuleTexts {
    const char* title;
    const char* no_workouts;
    // "planned" or "completed" in each offender.
    const char* which;
    const char* failure_lead;
    const char* pass;
};

// Workouts without a date are checked like the others, so the offender line needs a word to put in
// the date's place.
util::ShortText shown_date(const model::Workout& workout) {
    if (!workout.m_planned_date) return util::ShortText().append("unscheduled");
    return util::iso_date_text(*workout.m_planned_date);
}

// An offender is about a hundred characters; room for this many per
// activity holds the list of a plan where every activity is off.
constexpr std::size_t kTypicalOffenderSize = 128;

// Runs one rule over the whole plan. `values_of` picks the planned or the completed numbers and
// everything after that is common, so a change here affects both rules.
PlanValidationCheck activity_times(const model::Plan* plan, const TimeRuleTexts& texts,
                                   TimedDistance (*values_of)(const model::Activity&)) {
    PlanValidationCheck check = untested(texts.title);
    // A null plan from here means there is nothing to test, and `check` is returned as it stands.
    // Past the next line `plan` can be dereferenced.
    plan = testable_plan(check, plan, texts.no_workouts);
    if (plan == nullptr) return check;

    // Counted beforehand just to size the offender text: 40 activities ask for 40 x 128 = 5120
    // characters.
    std::size_t activities = 0;
    for (const auto& workout : plan->m_workouts) activities += workout->m_activities.size();
    OffenderList offenders(fmt::format("{}: ", texts.failure_lead), kItemSeparator, activities * kTypicalOffenderSize);
    for (const auto& workout : plan->m_workouts)
        for (const auto& activity : workout->m_activities) {
            const TimedDistance values = values_of(activity);
            // Without all four values there is nothing to compare.
            if (!values.duration.is_positive() || values.reps == 0 || values.distance == 0 ||
                !values.pace.is_positive())
                continue;
            const std::int64_t implied = implied_seconds(values.reps, values.distance, values.pace);
            // The match is exact, without tolerance: against an implied 1200 s, both 1201 s and
            // 1200.5 s are offenders. The nanosecond test catches the second case, which whole
            // seconds alone would let through.
            if (values.duration.whole_seconds() == implied && values.duration.nanos() == 0) continue;
            // The views borrow from temporaries that live until the end of this statement, so they
            // must not be kept beyond the call.
            offenders.add(FMT_COMPILE("Period {} Block {} {} workout {} {}: {} {} but {} reps x {}m @ {} implies {}"),
                          workout->m_period_number, workout->m_block_number, model::display_text(workout->m_type),
                          shown_date(*workout).view(), model::display_text(activity.m_part), texts.which,
                          clock_text(values.duration).view(), values.reps, values.distance,
                          clock_text(values.pace).view(), clock_text(util::Duration::from_seconds(implied)).view());
        }
    // Activities skipped for a missing value are not offenders, so a plan with workouts but no
    // fully filled activity passes as well.
    if (offenders.empty()) return passed(std::move(check), texts.pass);
    return std::move(offenders).fail(std::move(check));
}

}  // namespace

namespace validation {

PlanValidationCheck planned_activity_times(const model::Plan* plan) {
    static constexpr TimeRuleTexts kTexts{
        "Planned activity duration matches reps x distance x pace",
        "The plan has no workouts, so activity durations cannot be validated.",
        "planned",
        "Planned duration mismatches",
        "Every planned activity's duration matches its reps, distance, and pace.",
    };
    return activity_times(plan, kTexts, planned_values);
}

PlanValidationCheck completed_activity_times(const model::Plan* plan) {
    static constexpr TimeRuleTexts kTexts{
        "Completed activity duration matches reps x distance x pace",
        "The plan has no workouts, so activity durations cannot be validated.",
        "completed",
        "Completed duration mismatches",
        "Every completed activity's duration matches its reps, distance, and pace.",
    };
    return activity_times(plan, kTexts, completed_values);
}

}  // namespace validation
}  // namespace calculators

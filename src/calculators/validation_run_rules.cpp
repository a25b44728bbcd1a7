// Rules about how a block's running is spread: no single run, no intensity
// and no pile of short repeats may dominate it.

#include <algorithm>

#include "calculators/blocks.h"
#include "calculators/distances.h"
#include "calculators/validation_frame.h"
#include "calculators/validation_rules.h"

namespace calculators {

using validation::OffenderList;
using validation::passed;
using validation::shown_percent;
using validation::testable_plan;
using validation::untested;

namespace {

// Shares are compared in 32-bit floats, as coaches' earlier tools did, so a
// share that lands exactly on the threshold passes.
bool share_exceeds(std::uint64_t part, std::uint64_t total, float fraction) {
    // The total must not be zero, which both callers check first. With a 30% limit, 3000 of 10000
    // passes because the comparison is strict, and 3100 of 10000 exceeds it.
    return static_cast<float>(part) / static_cast<float>(total) > fraction;
}

// The views refer to string literals, so a label can be copied and kept freely.
struct IntensityLabel {
    std::string_view title;
    std::string_view lower_case;
};

// Threshold is the fallback, so a new intensity would be shown under that name until it gets a
// line here.
IntensityLabel intensity_label(model::ActivityIntensity intensity) {
    if (intensity == model::ActivityIntensity::Max) return {"Max-intensity", "max-intensity"};
    if (intensity == model::ActivityIntensity::Easy) return {"Easy", "easy"};
    return {"Threshold", "threshold"};
}

}  // namespace

namespace validation {

// Works on whole workouts: a run's distance is the planned distance of the workout, whatever
// activities it is made of.
PlanValidationCheck longest_run_share(const model::Plan* plan, const model::LongestRunShareConfig& rule) {
    const float fraction = fraction_of_percent(rule.m_threshold_percent);
    const std::string percent = shown_percent(fraction);
    PlanValidationCheck check = untested(fmt::format(
        "No run exceeds {}% of its block's total run distance (blocks with {}+ runs)", percent, rule.m_min_runs));
    plan = testable_plan(check, plan, "The plan has no workouts, so run distribution cannot be validated.");
    if (plan == nullptr) return check;

    OffenderList offenders(fmt::format("Longest run exceeds {}% of block run distance in: ", percent),
                           kShortItemSeparator);
    for (const auto& [key, runs] : group_run_workouts_by_block(plan->m_workouts)) {
        // In a block with a single run the longest run is the whole total, a share of 100%. A
        // minimum of two or more keeps such blocks from being named.
        if (runs.size() < rule.m_min_runs) continue;
        std::uint64_t total = 0;
        std::uint64_t longest = 0;
        for (const model::Workout* run : runs) {
            const std::uint64_t distance = planned_distance(*run);
            total = saturating_add(total, distance);
            longest = std::max(longest, distance);
        }
        // A block whose runs have no planned distance has no share to judge and is passed over.
        // Runs of 10000, 5000 and 5000 m give a share of 0.5, which offends at a 40% limit.
        if (total != 0 && share_exceeds(longest, total, fraction))
            offenders.add(FMT_COMPILE("Period {} Block {}"), key.period, key.block);
    }
    if (offenders.empty())
        return passed(std::move(check),
                      fmt::format("All qualifying blocks ({}+ runs) keep their longest run within {}% of block run "
                                  "distance.",
                                  rule.m_min_runs, percent));
    return std::move(offenders).fail(std::move(check));
}

// Judges each activity by itself instead of summing over the block, so one block can be named
// several times, once per offending activity.
PlanValidationCheck short_repeated_run_cap(const model::Plan* plan, const model::ShortRepeatedRunCapConfig& rule) {
    PlanValidationCheck check =
        untested(fmt::format("Repeated runs under {}m do not exceed {} reps", rule.m_max_distance, rule.m_max_reps));
    plan = testable_plan(check, plan, "The plan has no workouts, so repeated short runs cannot be validated.");
    if (plan == nullptr) return check;

    OffenderList offenders(fmt::format("Repeated short runs exceed {} reps in: ", rule.m_max_reps), kItemSeparator);
    for (const auto& workout : plan->m_workouts) {
        if (workout->m_type != model::WorkoutType::Run) continue;
        // The distance is that of one repetition and must lie below the limit, while the reps must
        // lie above theirs. With limits of 1000 m and 10 reps, 400 m x 12 offends; 400 m x 10 and
        // 1000 m x 12 do not. Asking for at least two reps keeps a single run out even when the
        // cap is zero.
        for (const auto& activity : workout->m_activities)
            if (activity.m_num_reps >= 2 && activity.m_distance < rule.m_max_distance &&
                activity.m_num_reps > rule.m_max_reps)
                offenders.add(FMT_COMPILE("Period {} Block {}: {}m x {} reps"), workout->m_period_number,
                              workout->m_block_number, activity.m_distance, activity.m_num_reps);
    }
    if (offenders.empty()) return passed(std::move(check), "No repeated short runs exceed the rep cap.");
    return std::move(offenders).fail(std::move(check));
}

}  // namespace validation

// Adds up distance by activity, since one run can mix intensities. A run of 2000 m easy, 6000 m
// threshold and 2000 m easy gives the threshold check 6000 of 10000 m, and the easy check 4000 of
// 10000 m.
PlanValidationCheck validate_intensity_run_share(const model::Plan* plan, model::ActivityIntensity intensity,
                                                 std::uint32_t min_runs, float fraction) {
    // The capitalised form opens sentences; the lower-case one is used inside the success text.
    const IntensityLabel label = intensity_label(intensity);
    const std::string percent = shown_percent(fraction);
    PlanValidationCheck check =
        untested(fmt::format("{} distance does not exceed {}% of a block's run distance (blocks with {}+ runs)",
                             label.title, percent, min_runs));
    plan = testable_plan(check, plan, "The plan has no workouts, so run intensity cannot be validated.");
    if (plan == nullptr) return check;

    // Warm-up and cool-down distance belongs to the block's total too.
    OffenderList offenders(fmt::format("{} distance exceeds {}% of block run distance in: ", label.title, percent),
                           kShortItemSeparator);
    for (const auto& [key, runs] : group_run_workouts_by_block(plan->m_workouts)) {
        // The minimum counts the block's run workouts, not those holding the intensity in
        // question.
        if (runs.size() < min_runs) continue;
        std::uint64_t total = 0;
        std::uint64_t intense = 0;
        for (const model::Workout* run : runs)
            for (const auto& activity : run->m_activities) {
                const std::uint64_t distance = planned_distance(activity);
                // Activities of all intensities enter the total, which is the denominator of the
                // share; the next line picks out the part being checked.
                total = saturating_add(total, distance);
                if (activity.m_intensity == intensity) intense = saturating_add(intense, distance);
            }
        if (total != 0 && share_exceeds(intense, total, fraction))
            offenders.add(FMT_COMPILE("Period {} Block {}"), key.period, key.block);
    }
    if (offenders.empty())
        return passed(std::move(check),
                      fmt::format("All qualifying blocks ({}+ runs) keep {} distance within {}% of block run distance.",
                                  min_runs, label.lower_case, percent));
    return std::move(offenders).fail(std::move(check));
}

}  // namespace calculators

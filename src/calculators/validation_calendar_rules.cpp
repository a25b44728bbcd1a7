// Rules about the calendar: taper blocks around competitions, and workout
// dates that stay inside their own block.

#include <optional>

#include "calculators/blocks.h"
#include "calculators/validation_frame.h"
#include "calculators/validation_rules.h"

namespace calculators {

using namespace validation;

namespace {

enum class Side { Before, After };

// Shared body of both taper rules; `side` picks the neighbour to look at and the wording. A
// competition is an offender when the block on that side exists and has a status other than Taper.
PlanValidationCheck taper_next_to_competition(const model::Plan* plan, std::uint32_t days_in_block, Side side) {
    const bool before = side == Side::Before;
    PlanValidationCheck check = untested(before ? "The block preceding a competition is a taper block"
                                                : "The block following a competition is a taper block");
    // On null the reason is already written into `check`, which goes back as it is.
    plan = testable_plan(check, plan, "The plan has no workouts, so competition blocks cannot be validated.");
    if (plan == nullptr) return check;
    // Tested after the workouts, so a plan with neither workouts nor competitions is reported as
    // untestable, not as passed.
    if (plan->m_competitions.empty())
        return passed(std::move(check), "The plan has no competitions, so this check is not applicable.");

    // A competition outside every block has no neighbours and is not judged.
    OffenderList offenders(fmt::format("Missing taper block {} competition in: ", before ? "before" : "after"),
                           kItemSeparator);
    for (const CompetitionNeighbors& record : competition_block_neighbors(*plan, days_in_block)) {
        const std::optional<BlockKey> neighbour = before ? record.previous : record.next;
        // An empty neighbour means there is no block on this side to judge, so the competition
        // cannot offend here. Two competitions beside the same non-taper block are listed
        // separately.
        if (!neighbour || block_status(*plan, *neighbour) == model::BlockStatus::Taper) continue;
        offenders.add(FMT_COMPILE("{} (Period {} Block {} is not a taper block)"),
                      plan->m_competitions[record.competition_index].m_name, neighbour->period, neighbour->block);
    }
    if (offenders.empty())
        return passed(std::move(check), before ? "Every competition is preceded by a taper block."
                                               : "Every competition is followed by a taper block.");
    return std::move(offenders).fail(std::move(check));
}

}  // namespace

namespace validation {

PlanValidationCheck taper_before_competition(const model::Plan* plan, std::uint32_t days_in_block) {
    return taper_next_to_competition(plan, days_in_block, Side::Before);
}

PlanValidationCheck taper_after_competition(const model::Plan* plan, std::uint32_t days_in_block) {
    return taper_next_to_competition(plan, days_in_block, Side::After);
}

// Compares each dated workout with the span of the block it is filed under, not with whichever
// block its date would suit. A workout moved to another week without changing its block number is
// therefore named.
PlanValidationCheck workout_dates_within_blocks(const model::Plan* plan, std::uint32_t days_in_block) {
    PlanValidationCheck check = untested("Workout dates fall within their block's span");
    plan = testable_plan(check, plan, "The plan has no workouts, so workout dates cannot be validated.");
    if (plan == nullptr) return check;

    // Computed once for the whole plan; the plan's end is passed in along with the start dates.
    const auto spans = compute_block_spans(compute_block_start_dates(*plan, days_in_block), plan->m_end);
    OffenderList offenders("Workout dates outside their block's span: ", kItemSeparator);
    for (const auto& workout : plan->m_workouts) {
        // Undated workouts cannot offend, so a plan without any dates passes.
        if (!workout->m_planned_date) continue;
        // The lookup counts on a span for the block of each dated workout; at() does not create a
        // missing one.
        const BlockSpan& span = spans.at(block_key(*workout));
        if (span.contains(*workout->m_planned_date)) continue;
        // The views point into temporary date texts, which live until the end of this statement.
        // That is long enough, as add() copies the characters before it returns.
        offenders.add(FMT_COMPILE("Period {} Block {} {} workout on {} (block spans {} to {})"),
                      workout->m_period_number, workout->m_block_number, model::display_text(workout->m_type),
                      util::iso_date_text(*workout->m_planned_date).view(), util::iso_date_text(span.first).view(),
                      util::iso_date_text(span.last).view());
    }
    if (offenders.empty()) return passed(std::move(check), "Every workout's date falls within its own block's span.");
    return std::move(offenders).fail(std::move(check));
}

}  // namespace validation
}  // namespace calculators

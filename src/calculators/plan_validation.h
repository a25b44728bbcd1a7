#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/plan_choices.h"
#include "model/plan.h"
#include "model/settings.h"

// The planning rules a coach can hold a plan to. Each rule gives one line of
// the validation report; the report is rebuilt from the plan and the settings
// on every redraw and keeps nothing between calls.
namespace calculators {

// How a failure joins the offenders it names: items of a few words
// ("Period 1 Block 2 Run workout on …") by kItemSeparator, bare block or
// period names by kShortItemSeparator. A view may put each item of a long
// list on its own line by breaking after each kItemSeparator.
inline constexpr std::string_view kItemSeparator = "; ";
inline constexpr std::string_view kShortItemSeparator = ", ";

struct PlanValidationCheck {
    // The rule, with its thresholds filled in.
    std::string title;
    // What failed, what passed, or why nothing could be tested.
    std::string detail;
    bool passed = false;

    bool operator==(const PlanValidationCheck&) const = default;
};

// One line per enabled rule, in report order; empty when every rule is off.
// `plan` is null when no plan is open: every enabled rule then fails.
std::vector<PlanValidationCheck> build_plan_validation_checks(const model::Plan* plan, const model::Settings& settings);

// The share of a block's run distance that activities of one intensity may
// take (Threshold or Max), in blocks with at least `min_runs` runs.
PlanValidationCheck validate_intensity_run_share(const model::Plan* plan, model::ActivityIntensity intensity,
                                                 std::uint32_t min_runs, float fraction);

// Block-to-block volume growth within each period.
PlanValidationCheck validate_block_volume_increments(const model::Plan* plan, float fraction);

// True when some block of one period grows its volume by more than
// `fraction` over the block before it. `volumes` holds (block number, metres)
// pairs in any order; a block missing from the numbering is skipped over.
bool check_block_volume_increment(std::vector<std::pair<std::uint32_t, std::uint64_t>> volumes, float fraction);

// Every period has at least one block marked DELOAD.
PlanValidationCheck validate_deload_block_per_period(const model::Plan* plan);

}  // namespace calculators

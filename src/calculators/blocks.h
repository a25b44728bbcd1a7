#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "model/plan_choices.h"
#include "model/plan.h"
#include "util/date.h"

// The structure of a plan, derived from the period and block numbers its
// workouts carry: which blocks exist, when each begins and ends, which
// workouts belong to each and in which order they are listed. Nothing here is
// stored; every view recomputes it from the plan.
namespace calculators {

struct PlanFilter;

// A block is named by (period, block); keys order period first.
struct BlockKey {
    std::uint32_t period = 0;
    std::uint32_t block = 0;

    auto operator<=>(const BlockKey&) const = default;
    bool operator==(const BlockKey&) const = default;
};

BlockKey block_key(const model::Workout& workout);

// The first and last day of a block, both included. The last block of a plan
// ends on the plan's end date even when that lies before its start.
struct BlockSpan {
    util::Date first;
    util::Date last;

    bool contains(util::Date day) const { return first <= day && day <= last; }
    bool operator==(const BlockSpan&) const = default;
};

using BlockStartDates = std::map<BlockKey, util::Date>;

// A block length of 0 days (possible only in a hand-edited settings file)
// would stack every block on the plan's first day; it counts as 1 day.
std::uint32_t effective_days_in_block(std::uint32_t days_in_block);

// The distinct block keys of the plan's workouts, ascending. A block exists
// only while some workout carries its key.
std::vector<BlockKey> block_sequence(const model::Plan& plan);

// Block number i of the sequence starts i × days_in_block days after the
// plan's start, whatever the block numbers are. Dates that would leave the
// calendar stay on its last day.
BlockStartDates compute_block_start_dates(const model::Plan& plan, std::uint32_t days_in_block);

// From a block's start to the day before the next block's start; the last
// block runs to `plan_end`. Nothing for a key that is not a block.
std::optional<BlockSpan> block_span(const BlockStartDates& start_dates, BlockKey key, util::Date plan_end);
std::map<BlockKey, BlockSpan> compute_block_spans(const BlockStartDates& start_dates, util::Date plan_end);

// The status of the first metadata record naming the block; NORMAL when none.
model::BlockStatus block_status(const model::Plan& plan, BlockKey key);

// Order of workouts within a block: dated before undated, earlier dates
// first, AM before PM before Any, optional workouts after the others. Equal
// keys keep plan order.
struct WorkoutOrderKey {
    bool undated = true;
    util::Date date{};
    model::SessionSlot slot = model::SessionSlot::Any;
    bool optional = false;

    auto operator<=>(const WorkoutOrderKey&) const = default;
    bool operator==(const WorkoutOrderKey&) const = default;
};

WorkoutOrderKey workout_order_key(const model::Workout& workout);

// Indices into plan.m_workouts, ordered by block key, then by the order key,
// then by position in the plan. Every list of workouts the program shows or
// exports follows this order.
std::vector<std::size_t> plan_order(const model::Plan& plan);

// A workout together with its index, the identity that edits carry back.
struct WorkoutEntry {
    std::size_t index = 0;
    const model::Workout* workout = nullptr;

    bool operator==(const WorkoutEntry&) const = default;
};

using BlockGroups = std::map<std::uint32_t, std::vector<WorkoutEntry>>;
// period -> block -> entries in within-block order.
using PlanGrouping = std::map<std::uint32_t, BlockGroups>;

// The workouts that pass the filter's workout conditions, grouped by period
// and block; only blocks with a passing workout appear. The entries point
// into `plan`, which must outlive the grouping.
PlanGrouping group_workouts_by_period_and_block(const model::Plan& plan, const PlanFilter& filter);

// The workouts of one block, in list order.
std::vector<const model::Workout*> workouts_in_block(std::span<const model::WorkoutBox> workouts, std::uint32_t period,
                                                     std::uint32_t block);

// The run workouts of each block, in list order; blocks without a run are
// absent.
std::map<BlockKey, std::vector<const model::Workout*>> group_run_workouts_by_block(
    std::span<const model::WorkoutBox> workouts);

// The blocks around a competition: the one containing its date and the
// blocks before and after it in the sequence.
struct CompetitionNeighbors {
    std::size_t competition_index = 0;
    BlockKey block;
    std::optional<BlockKey> previous;
    std::optional<BlockKey> next;

    bool operator==(const CompetitionNeighbors&) const = default;
};

// One record per competition that falls in a block, in competition order. A
// competition before the first block is left out; one after the last
// block's start belongs to the last block.
std::vector<CompetitionNeighbors> competition_block_neighbors(const model::Plan& plan, std::uint32_t days_in_block);

}  // namespace calculators

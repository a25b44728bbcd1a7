#include "calculators/blocks.h"

#include <algorithm>
#include <limits>

#include "calculators/plan_filter.h"

namespace calculators {
namespace {

util::Date day_before(util::Date day) { return util::add_days(day, -1).value_or(day); }

// Start date of the block at `position` in the sequence; past the end of the
// calendar every block starts on its last day.
util::Date start_of_position(util::Date plan_start, std::size_t position, std::uint32_t days_in_block) {
    const std::uint64_t days = effective_days_in_block(days_in_block);
    const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) / days;
    if (position > limit) return util::max_date();
    return util::add_days(plan_start, static_cast<std::int64_t>(position * days)).value_or(util::max_date());
}

// A workout's place in the plan order. The index is the last element of the
// key, so an ordinary sort keeps plan order among equal keys.
struct OrderedWorkout {
    BlockKey block;
    WorkoutOrderKey within_block;
    std::size_t index;

    auto operator<=>(const OrderedWorkout&) const = default;
};

template <class Predicate>
std::vector<OrderedWorkout> sort_in_plan_order(const model::Plan& plan, Predicate include) {
    std::vector<OrderedWorkout> sorted;
    sorted.reserve(plan.m_workouts.size());
    for (std::size_t i = 0; i < plan.m_workouts.size(); ++i) {
        const model::Workout& workout = *plan.m_workouts[i];
        if (include(workout)) sorted.push_back({block_key(workout), workout_order_key(workout), i});
    }
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

}  // namespace

BlockKey block_key(const model::Workout& workout) { return {workout.m_period_number, workout.m_block_number}; }

std::uint32_t effective_days_in_block(std::uint32_t days_in_block) { return std::max<std::uint32_t>(days_in_block, 1); }

std::vector<BlockKey> block_sequence(const model::Plan& plan) {
    std::vector<BlockKey> keys;
    keys.reserve(plan.m_workouts.size());
    for (const auto& workout : plan.m_workouts) keys.push_back(block_key(*workout));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

BlockStartDates compute_block_start_dates(const model::Plan& plan, std::uint32_t days_in_block) {
    BlockStartDates start_dates;
    std::size_t position = 0;
    for (const BlockKey key : block_sequence(plan))
        start_dates.emplace_hint(start_dates.end(), key, start_of_position(plan.m_start, position++, days_in_block));
    return start_dates;
}

std::optional<BlockSpan> block_span(const BlockStartDates& start_dates, BlockKey key, util::Date plan_end) {
    const auto found = start_dates.find(key);
    if (found == start_dates.end()) return std::nullopt;
    const auto next = std::next(found);
    return BlockSpan{found->second, next == start_dates.end() ? plan_end : day_before(next->second)};
}

std::map<BlockKey, BlockSpan> compute_block_spans(const BlockStartDates& start_dates, util::Date plan_end) {
    std::map<BlockKey, BlockSpan> spans;
    for (auto it = start_dates.begin(); it != start_dates.end(); ++it) {
        const auto next = std::next(it);
        spans.emplace_hint(spans.end(), it->first,
                           BlockSpan{it->second, next == start_dates.end() ? plan_end : day_before(next->second)});
    }
    return spans;
}

model::BlockStatus block_status(const model::Plan& plan, BlockKey key) {
    for (const auto& record : plan.m_block_metadata)
        if (record.m_period_number == key.period && record.m_block_number == key.block) return record.m_status;
    return model::BlockStatus::Normal;
}

WorkoutOrderKey workout_order_key(const model::Workout& workout) {
    WorkoutOrderKey key;
    key.undated = !workout.m_planned_date.has_value();
    if (workout.m_planned_date) key.date = *workout.m_planned_date;
    key.slot = workout.m_session_slot;
    key.optional = workout.m_kind == model::WorkoutKind::Optional;
    return key;
}

std::vector<std::size_t> plan_order(const model::Plan& plan) {
    const auto sorted = sort_in_plan_order(plan, [](const model::Workout&) { return true; });
    std::vector<std::size_t> order;
    order.reserve(sorted.size());
    for (const OrderedWorkout& entry : sorted) order.push_back(entry.index);
    return order;
}

PlanGrouping group_workouts_by_period_and_block(const model::Plan& plan, const PlanFilter& filter) {
    const auto sorted =
        sort_in_plan_order(plan, [&filter](const model::Workout& workout) { return filter.selects_workout(workout); });
    // Keys arrive in ascending order, so every new group goes at the end.
    PlanGrouping grouping;
    BlockGroups* period_groups = nullptr;
    std::vector<WorkoutEntry>* entries = nullptr;
    BlockKey last;
    for (const OrderedWorkout& entry : sorted) {
        if (entries == nullptr || entry.block != last) {
            if (period_groups == nullptr || entry.block.period != last.period)
                period_groups = &grouping.emplace_hint(grouping.end(), entry.block.period, BlockGroups{})->second;
            entries = &period_groups->emplace_hint(period_groups->end(), entry.block.block, std::vector<WorkoutEntry>{})
                           ->second;
            last = entry.block;
        }
        entries->push_back({entry.index, &*plan.m_workouts[entry.index]});
    }
    return grouping;
}

std::vector<const model::Workout*> workouts_in_block(std::span<const model::WorkoutBox> workouts, std::uint32_t period,
                                                     std::uint32_t block) {
    std::vector<const model::Workout*> found;
    for (const auto& workout : workouts)
        if (workout->m_period_number == period && workout->m_block_number == block) found.push_back(&*workout);
    return found;
}

std::map<BlockKey, std::vector<const model::Workout*>> group_run_workouts_by_block(
    std::span<const model::WorkoutBox> workouts) {
    std::map<BlockKey, std::vector<const model::Workout*>> runs;
    for (const auto& workout : workouts)
        if (workout->m_type == model::WorkoutType::Run) runs[block_key(*workout)].push_back(&*workout);
    return runs;
}

std::vector<CompetitionNeighbors> competition_block_neighbors(const model::Plan& plan, std::uint32_t days_in_block) {
    const BlockStartDates start_dates = compute_block_start_dates(plan, days_in_block);
    const std::vector<std::pair<BlockKey, util::Date>> blocks(start_dates.begin(), start_dates.end());
    std::vector<CompetitionNeighbors> neighbors;
    for (std::size_t i = 0; i < plan.m_competitions.size(); ++i) {
        const util::Date date = plan.m_competitions[i].m_date;
        // Start dates never decrease along the sequence, so the containing
        // block is the last one starting on or before the date.
        const auto after = std::upper_bound(blocks.begin(), blocks.end(), date,
                                            [](util::Date day, const auto& block) { return day < block.second; });
        if (after == blocks.begin()) continue;
        const auto containing = std::prev(after);
        CompetitionNeighbors record{i, containing->first, std::nullopt, std::nullopt};
        if (containing != blocks.begin()) record.previous = std::prev(containing)->first;
        if (after != blocks.end()) record.next = after->first;
        neighbors.push_back(record);
    }
    return neighbors;
}

}  // namespace calculators

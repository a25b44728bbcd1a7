// Rules about the blocks of each period: how many there are, how fast their
// volume grows and whether one of them is a deload block.

#include <algorithm>
#include <map>
#include <span>

#include "calculators/blocks.h"
#include "calculators/distances.h"
#include "calculators/validation_frame.h"
#include "calculators/validation_rules.h"

namespace calculators {

using namespace validation;

namespace {

// Calls `visit(period, blocks)` for each period in ascending order with the
// period's slice of the ascending, distinct block keys.
template <class Visit>
void for_each_period(std::span<const BlockKey> keys, Visit visit) {
    // The keys must be sorted by period, or a period would be visited once per separate stretch.
    // Keys (1,1), (1,2), (2,1) give two visits: period 1 with two blocks, then period 2 with one.
    auto begin = keys.begin();
    while (begin != keys.end()) {
        // The search starts at a key that matches its own period, so `end` lies beyond `begin` and
        // the loop moves on.
        const auto end =
            std::find_if(begin, keys.end(), [period = begin->period](BlockKey key) { return key.period != period; });
        visit(begin->period, std::span<const BlockKey>(begin, end));
        begin = end;
    }
}

// The first metadata record naming a block decides its status, as everywhere
// else in the program; looking every block up in the record list would cost
// blocks × records on plans with many of both.
std::map<BlockKey, model::BlockStatus> recorded_block_statuses(const model::Plan& plan) {
    // try_emplace leaves an existing entry untouched, which is what makes the first record win;
    // assigning through operator[] would let the last one win.
    std::map<BlockKey, model::BlockStatus> statuses;
    for (const auto& record : plan.m_block_metadata)
        statuses.try_emplace(BlockKey{record.m_period_number, record.m_block_number}, record.m_status);
    return statuses;
}

}  // namespace

namespace validation {

PlanValidationCheck block_count_per_period(const model::Plan* plan, const model::BlockCountPerPeriodConfig& rule) {
    PlanValidationCheck check =
        untested(fmt::format("Each period contains between {} and {} blocks", rule.m_min_blocks, rule.m_max_blocks));
    plan = testable_plan(check, plan, "The plan has no workouts, so periods cannot be validated.");
    if (plan == nullptr) return check;

    // Kept in a named vector because the spans handed to the visitor point into it.
    const std::vector<BlockKey> keys = block_sequence(*plan);
    OffenderList offenders(fmt::format("Expected {}-{} blocks per period. ", rule.m_min_blocks, rule.m_max_blocks),
                           kItemSeparator);
    std::size_t periods = 0;
    // Both limits are inclusive: with 3 to 5 allowed, 3 and 5 blocks pass while 2 and 6 are named.
    // Periods are counted in the same pass for the success text.
    for_each_period(keys, [&](std::uint32_t period, std::span<const BlockKey> blocks) {
        ++periods;
        if (blocks.size() < rule.m_min_blocks || blocks.size() > rule.m_max_blocks)
            offenders.add(FMT_COMPILE("Period {} has {} block(s)"), period, blocks.size());
    });
    if (offenders.empty())
        return passed(std::move(check), fmt::format("All {} period(s) are within the allowed block range.", periods));
    return std::move(offenders).fail(std::move(check));
}

}  // namespace validation

// True as soon as one block grows by more than `fraction` over the one before it. The list is
// taken by value because it is sorted here, so callers may pass it in any order and keep theirs
// unchanged.
bool check_block_volume_increment(std::vector<std::pair<std::uint32_t, std::uint64_t>> volumes, float fraction) {
    std::stable_sort(volumes.begin(), volumes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < volumes.size(); ++i) {
        const std::uint64_t previous = volumes[i - 1].second;
        const std::uint64_t current = volumes[i].second;
        // Growth from zero has no ratio, so any volume after an empty block counts as too much,
        // while zero after zero is fine. This also keeps the division below away from zero.
        if (previous == 0) {
            if (current != 0) return true;
            continue;
        }
        const float previous_metres = static_cast<float>(previous);
        // Converting before subtracting lets a drop come out negative, where the unsigned
        // difference would wrap. From 40000 to 46000 gives 0.15, which exceeds 0.10; from 40000 to
        // 30000 gives -0.25 and passes.
        if ((static_cast<float>(current) - previous_metres) / previous_metres > fraction) return true;
    }
    return false;
}

// The rounded percentage is for the texts; the comparison uses `fraction` itself.
PlanValidationCheck validate_block_volume_increments(const model::Plan* plan, float fraction) {
    const std::string percent = validation::shown_percent(fraction);
    PlanValidationCheck check =
        untested(fmt::format("Block volume does not increase by more than {}% within a period", percent));
    plan = testable_plan(check, plan, "The plan has no workouts, so block volumes cannot be validated.");
    if (plan == nullptr) return check;

    // Every sport counts toward a block's volume, not only running.
    std::map<BlockKey, std::uint64_t> volumes;
    for (const auto& workout : plan->m_workouts) {
        // operator[] starts a block at zero, so a block whose workouts have no distance still
        // takes part, and a following block with distance is then an offender. Blocks without
        // workouts are absent: if block 2 has none, block 3 is compared with block 1.
        std::uint64_t& volume = volumes[block_key(*workout)];
        volume = saturating_add(volume, planned_distance(*workout));
    }
    OffenderList offenders(fmt::format("Volume increases exceed {}% in: ", percent), kShortItemSeparator);
    std::vector<std::pair<std::uint32_t, std::uint64_t>> period_volumes;
    // The map's order keeps a period's blocks together. The inner loop advances the iterator to
    // the next period, which is why this one has no step of its own.
    for (auto it = volumes.begin(); it != volumes.end();) {
        const std::uint32_t period = it->first.period;
        period_volumes.clear();
        for (; it != volumes.end() && it->first.period == period; ++it)
            period_volumes.emplace_back(it->first.block, it->second);
        // A period is named once, however many of its blocks grow too fast.
        if (check_block_volume_increment(period_volumes, fraction)) offenders.add(FMT_COMPILE("Period {}"), period);
    }
    if (offenders.empty())
        return passed(std::move(check), "All periods keep block-to-block volume increases within range.");
    return std::move(offenders).fail(std::move(check));
}

PlanValidationCheck validate_deload_block_per_period(const model::Plan* plan) {
    PlanValidationCheck check = untested("Each period contains at least one deload block");
    plan = testable_plan(check, plan, "The plan has no workouts, so periods cannot be validated.");
    if (plan == nullptr) return check;

    const auto statuses = recorded_block_statuses(*plan);
    // A block without a metadata record does not count as deload.
    const auto is_deload = [&statuses](BlockKey key) {
        const auto found = statuses.find(key);
        return found != statuses.end() && found->second == model::BlockStatus::Deload;
    };
    const std::vector<BlockKey> keys = block_sequence(*plan);
    OffenderList offenders("No deload block found in: ", kShortItemSeparator);
    for_each_period(keys, [&](std::uint32_t period, std::span<const BlockKey> blocks) {
        // One deload block anywhere in the period is enough; its position does not matter.
        if (std::none_of(blocks.begin(), blocks.end(), is_deload)) offenders.add(FMT_COMPILE("Period {}"), period);
    });
    if (offenders.empty()) return passed(std::move(check), "All periods contain at least one deload block.");
    return std::move(offenders).fail(std::move(check));
}

}  // namespace calculators

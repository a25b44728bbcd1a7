#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calculators/blocks.h"
#include "model/plan.h"
#include "model/plan_choices.h"
#include "util/duration.h"

// Totals per block and per sport, drawn from the plan on every redraw.
namespace calculators {

// The totals of one block. A sport's distance is present once one of its
// workouts was counted, even when its distance adds up to 0; sports without a
// distance column collect time instead.
struct BlockSummaryRow {
    std::uint32_t period = 0;
    std::uint32_t block = 0;
    std::size_t workouts = 0;
    util::Duration total_time;
    std::optional<std::uint64_t> run_distance;
    std::optional<std::uint64_t> bike_distance;
    std::optional<std::uint64_t> swim_distance;
    std::map<model::WorkoutType, util::Duration> other_sports;

    // "Running: 3000 m, Strength: 45:00"; empty when nothing was counted.
    std::string sport_distances() const;

    bool operator==(const BlockSummaryRow&) const = default;
};

// Every workout with its planned values, one row per block in key order.
std::vector<BlockSummaryRow> build_block_summaries(const model::Plan& plan);
// Completed workouts only, with what was done.
std::vector<BlockSummaryRow> build_completed_block_summaries(const model::Plan& plan);
// Workouts not completed, with their planned values.
std::vector<BlockSummaryRow> build_not_completed_block_summaries(const model::Plan& plan);

// Planned run, bike and swim distance of a group of workouts; other sports
// are left out.
struct SportVolumes {
    std::uint64_t run = 0;
    std::uint64_t bike = 0;
    std::uint64_t swim = 0;

    void add(const model::Workout& workout);

    bool operator==(const SportVolumes&) const = default;
};

// "Run: 3000 m, Bike: 40000 m"; "No run, bike, or swim volume" when all are 0.
std::string format_sport_volumes(const SportVolumes& volumes);
// The volume line of one block's workouts, or of a whole period's blocks.
std::string format_sport_volumes(std::span<const WorkoutEntry> workouts);
std::string format_sport_volumes(const BlockGroups& blocks);

}  // namespace calculators

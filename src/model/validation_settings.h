#pragma once

#include <cstdint>

namespace model {

// One record per planning rule; what each rule checks lives with the plan
// checks. Every numeric field is a whole number (percent, metres or a count).

struct BlockCountPerPeriodConfig {
    bool m_enabled = true;
    std::uint32_t m_min_blocks = 4;
    std::uint32_t m_max_blocks = 12;
    bool operator==(const BlockCountPerPeriodConfig&) const = default;
};

struct BlockVolumeIncrementConfig {
    bool m_enabled = true;
    std::uint32_t m_threshold_percent = 10;
    bool operator==(const BlockVolumeIncrementConfig&) const = default;
};

struct LongestRunShareConfig {
    bool m_enabled = true;
    std::uint32_t m_min_runs = 4;
    std::uint32_t m_threshold_percent = 35;
    bool operator==(const LongestRunShareConfig&) const = default;
};

struct ShortRepeatedRunCapConfig {
    bool m_enabled = true;
    std::uint32_t m_max_distance = 500;
    std::uint32_t m_max_reps = 10;
    bool operator==(const ShortRepeatedRunCapConfig&) const = default;
};

struct ThresholdRunShareConfig {
    bool m_enabled = true;
    std::uint32_t m_min_runs = 2;
    std::uint32_t m_threshold_percent = 25;
    bool operator==(const ThresholdRunShareConfig&) const = default;
};

struct MaxIntensityRunShareConfig {
    bool m_enabled = true;
    std::uint32_t m_min_runs = 2;
    std::uint32_t m_threshold_percent = 10;
    bool operator==(const MaxIntensityRunShareConfig&) const = default;
};

// The remaining rules only have an on/off switch, so they share one record.
struct ToggleRuleConfig {
    bool m_enabled = true;
    bool operator==(const ToggleRuleConfig&) const = default;
};

using DeloadBlockPerPeriodConfig = ToggleRuleConfig;
using TaperBeforeCompetitionConfig = ToggleRuleConfig;
using TaperAfterCompetitionConfig = ToggleRuleConfig;
using WorkoutDateWithinBlockConfig = ToggleRuleConfig;
using PlannedActivityTimeConsistencyConfig = ToggleRuleConfig;
using CompletedActivityTimeConsistencyConfig = ToggleRuleConfig;

struct ValidationSettings {
    BlockCountPerPeriodConfig m_block_count_per_period;
    BlockVolumeIncrementConfig m_block_volume_increments;
    LongestRunShareConfig m_longest_run_share;
    ShortRepeatedRunCapConfig m_short_repeated_run_cap;
    ThresholdRunShareConfig m_threshold_run_share;
    MaxIntensityRunShareConfig m_max_intensity_run_share;
    DeloadBlockPerPeriodConfig m_deload_block_per_period;
    TaperBeforeCompetitionConfig m_taper_before_competition;
    TaperAfterCompetitionConfig m_taper_after_competition;
    WorkoutDateWithinBlockConfig m_workout_date_within_block;
    PlannedActivityTimeConsistencyConfig m_planned_activity_time_consistency;
    CompletedActivityTimeConsistencyConfig m_completed_activity_time_consistency;

    bool operator==(const ValidationSettings&) const = default;
};

}  // namespace model

#pragma once

// The settings file's and the pace model file's records, key by key in the
// order they are written (json_fields.h). Every rule may be missing from a
// file and then keeps its defaults, but a rule that is there must hold all
// its fields, so that a file never mixes a user's thresholds with defaults
// unnoticed.

#include <tuple>
#include <type_traits>

#include "io/json_fields.h"
#include "model/run_pace_model.h"
#include "model/settings.h"

namespace io::json {

// Every rule has its on/off switch first, then its own thresholds.
template <class Rule, class... Thresholds>
constexpr auto rule_fields(Thresholds... thresholds) {
    return std::tuple{required("m_enabled", &Rule::m_enabled), thresholds...};
}

template <>
struct Fields<model::BlockCountPerPeriodConfig> {
    using R = model::BlockCountPerPeriodConfig;
    static constexpr auto table =
        rule_fields<R>(required("m_min_blocks", &R::m_min_blocks), required("m_max_blocks", &R::m_max_blocks));
};

template <>
struct Fields<model::BlockVolumeIncrementConfig> {
    using R = model::BlockVolumeIncrementConfig;
    static constexpr auto table = rule_fields<R>(required("m_threshold_percent", &R::m_threshold_percent));
};

template <class T>
concept RunShareRule = std::is_same_v<T, model::LongestRunShareConfig> ||
    std::is_same_v<T, model::ThresholdRunShareConfig> || std::is_same_v<T, model::MaxIntensityRunShareConfig>;

// The three "share of runs" rules are records of their own with the same fields.
template <RunShareRule R>
struct Fields<R> {
    static constexpr auto table = rule_fields<R>(required("m_min_runs", &R::m_min_runs),
                                                 required("m_threshold_percent", &R::m_threshold_percent));
};

template <>
struct Fields<model::ShortRepeatedRunCapConfig> {
    using R = model::ShortRepeatedRunCapConfig;
    static constexpr auto table =
        rule_fields<R>(required("m_max_distance", &R::m_max_distance), required("m_max_reps", &R::m_max_reps));
};

template <>
struct Fields<model::ToggleRuleConfig> {
    static constexpr auto table = rule_fields<model::ToggleRuleConfig>();
};

template <>
struct Fields<model::ValidationSettings> {
    using V = model::ValidationSettings;
    static constexpr auto table = std::tuple{
        defaulted("m_block_count_per_period", &V::m_block_count_per_period),
        defaulted("m_block_volume_increments", &V::m_block_volume_increments),
        defaulted("m_longest_run_share", &V::m_longest_run_share),
        defaulted("m_short_repeated_run_cap", &V::m_short_repeated_run_cap),
        defaulted("m_threshold_run_share", &V::m_threshold_run_share),
        defaulted("m_max_intensity_run_share", &V::m_max_intensity_run_share)
            .also_read_from("m_high_intensity_run_share"),
        defaulted("m_deload_block_per_period", &V::m_deload_block_per_period),
        defaulted("m_taper_before_competition", &V::m_taper_before_competition),
        defaulted("m_taper_after_competition", &V::m_taper_after_competition),
        defaulted("m_workout_date_within_block", &V::m_workout_date_within_block),
        defaulted("m_planned_activity_time_consistency", &V::m_planned_activity_time_consistency),
        defaulted("m_completed_activity_time_consistency", &V::m_completed_activity_time_consistency),
    };
};

// The first key has no m_ prefix: files of every version spell it so.
template <>
struct Fields<model::Settings> {
    using S = model::Settings;
    static constexpr auto table = std::tuple{
        required("days_in_block", &S::days_in_block),
        defaulted("m_validation", &S::m_validation),
    };
};

template <>
struct Fields<model::RunPaceModel> {
    static constexpr auto table =
        std::tuple{required("run_pace_estimate_factors", &model::RunPaceModel::run_pace_estimate_factors)};
};

}  // namespace io::json

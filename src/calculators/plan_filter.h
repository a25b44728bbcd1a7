#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calculators/enum_set.h"
#include "model/activity.h"
#include "model/plan_choices.h"
#include "model/enum_info.h"
#include "model/workout.h"

namespace calculators {

// A choice of period or block number: all of them, or one.
struct NumberFilter {
    std::optional<std::uint32_t> value;  // absent means "All"

    static NumberFilter all() { return {}; }
    static NumberFilter only(std::uint32_t number) { return {number}; }

    bool matches(std::uint32_t number) const { return !value || *value == number; }
    // "All" or the number.
    std::string display_text() const;

    bool operator==(const NumberFilter&) const = default;
};

enum class ActivityDoneFilter : std::uint8_t {
    All,
    Done,
    NotDone,
};

// What the plan table shows. The default shows everything; the filter dialog
// edits it and it is never saved.
struct PlanFilter {
    NumberFilter period;
    NumberFilter block;
    EnumSet<model::WorkoutType> workout_types = EnumSet<model::WorkoutType>::all();
    EnumSet<model::ActivityPart> activity_parts = EnumSet<model::ActivityPart>::all();
    ActivityDoneFilter done_state = ActivityDoneFilter::All;

    // Sport, period and block together. Activity conditions never hide a
    // workout.
    bool selects_workout(const model::Workout& workout) const;
    // Which activities to list under a shown workout.
    bool selects_activity(const model::Activity& activity) const;

    bool operator==(const PlanFilter&) const = default;
};

}  // namespace calculators

namespace model {

template <>
struct EnumInfo<calculators::ActivityDoneFilter> {
    static constexpr std::array<EnumEntry<calculators::ActivityDoneFilter>, 3> entries{{
        {calculators::ActivityDoneFilter::All, "ALL", "All"},
        {calculators::ActivityDoneFilter::Done, "DONE", "Done"},
        {calculators::ActivityDoneFilter::NotDone, "NOT_DONE", "Not Done"},
    }};
};

}  // namespace model

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/enum_info.h"
#include "model/workout.h"
#include "util/date.h"

namespace calculators {

// How a workout went against its plan.
enum class ComplianceMark : std::uint8_t {
    // Done within a fifth of the plan.
    Green,
    // Done within half of the plan.
    Yellow,
    // Done, but far from the plan.
    Red,
    // Nothing done and the day has passed.
    Missed,
    // Nothing done yet.
    Planned,
    // Done without anything planned.
    Unplanned,
    // Not scheduled, or nothing planned nor done.
    None,
};

struct Compliance {
    ComplianceMark mark = ComplianceMark::None;
    // Done as a whole percentage of planned, for the marks that compare
    // the two and for Missed (0).
    std::optional<std::int64_t> percent;

    bool operator==(const Compliance&) const = default;
};

// Compares time when the workout plans any, distance otherwise.
Compliance workout_compliance(const model::Workout& workout, util::Date today);

}  // namespace calculators

template <>
struct model::EnumInfo<calculators::ComplianceMark> {
    // Never stored in a plan; the spelling is what scripts read.
    using M = calculators::ComplianceMark;
    static constexpr std::array<EnumEntry<M>, 7> entries{{
        {M::Green, "green", "Green"},
        {M::Yellow, "yellow", "Yellow"},
        {M::Red, "red", "Red"},
        {M::Missed, "missed", "Missed"},
        {M::Planned, "planned", "Planned"},
        {M::Unplanned, "unplanned", "Unplanned"},
        {M::None, "none", "None"},
    }};
};

#pragma once

#include <array>
#include <cstdint>

#include "model/enum_info.h"

namespace model {

// The sport of a workout or of a competition discipline.
enum class WorkoutType : std::uint8_t {
    Strength,
    Run,
    Swim,
    Bicycle,
    Mobility,
    Hiit,
    SkiErg,
    RowErg,
};

template <>
struct EnumInfo<WorkoutType> {
    static constexpr std::array<EnumEntry<WorkoutType>, 8> entries{{
        {WorkoutType::Strength, "STRENGTH", "Strength"},
        {WorkoutType::Run, "RUN", "Run"},
        {WorkoutType::Swim, "SWIM", "Swim"},
        {WorkoutType::Bicycle, "BICYCLE", "Bicycle"},
        {WorkoutType::Mobility, "MOBILITY", "Mobility"},
        {WorkoutType::Hiit, "HIIT", "HIIT"},
        {WorkoutType::SkiErg, "SkiErg", "Ski Erg"},
        {WorkoutType::RowErg, "RowErg", "Row Erg"},
    }};
};

}  // namespace model

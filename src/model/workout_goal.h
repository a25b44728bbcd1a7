#pragma once

#include <array>
#include <cstdint>

#include "model/enum_info.h"

namespace model {

// The purpose of a session.
enum class WorkoutGoal : std::uint8_t {
    Easy,
    Strength,
    Endurance,
    Speed,
    Recovery,
    Mobility,
    Technique,
};

template <>
struct EnumInfo<WorkoutGoal> {
    static constexpr std::array<EnumEntry<WorkoutGoal>, 7> entries{{
        {WorkoutGoal::Easy, "EASY", "Easy"},
        {WorkoutGoal::Strength, "STRENGTH", "Strength"},
        {WorkoutGoal::Endurance, "ENDURANCE", "Endurance"},
        {WorkoutGoal::Speed, "SPEED", "Speed"},
        {WorkoutGoal::Recovery, "RECOVERY", "Recovery"},
        {WorkoutGoal::Mobility, "MOBILITY", "Mobility"},
        {WorkoutGoal::Technique, "TECHNIQUE", "Technique"},
    }};
};

}  // namespace model

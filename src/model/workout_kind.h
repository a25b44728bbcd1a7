#pragma once

#include <array>
#include <cstdint>

#include "model/enum_info.h"

namespace model {

// How binding a workout is.
enum class WorkoutKind : std::uint8_t {
    Regular,
    Optional,
    Focus,
    X,
};

template <>
struct EnumInfo<WorkoutKind> {
    static constexpr std::array<EnumEntry<WorkoutKind>, 4> entries{{
        {WorkoutKind::Regular, "REGULAR", "Regular"},
        {WorkoutKind::Optional, "OPTIONAL", "Optional"},
        {WorkoutKind::Focus, "FOCUS", "Focus"},
        {WorkoutKind::X, "X", "X"},
    }};
};

}  // namespace model

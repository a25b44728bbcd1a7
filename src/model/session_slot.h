#pragma once

#include <array>
#include <cstdint>

#include "model/enum_info.h"

namespace model {

// Time of day; also the sort order of workouts planned for the same day.
enum class SessionSlot : std::uint8_t {
    Am,
    Pm,
    Any,
};

template <>
struct EnumInfo<SessionSlot> {
    static constexpr std::array<EnumEntry<SessionSlot>, 3> entries{{
        {SessionSlot::Am, "AM", "AM"},
        {SessionSlot::Pm, "PM", "PM"},
        {SessionSlot::Any, "ANY", "Any"},
    }};
};

}  // namespace model

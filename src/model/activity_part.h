#pragma once

#include <array>
#include <cstdint>

#include "model/enum_info.h"

namespace model {

// The part of a session an activity belongs to; activity lists are shown and exported in this order.
enum class ActivityPart : std::uint8_t {
    Warmup,
    Main,
    Cooldown,
    Rest,
};

template <>
struct EnumInfo<ActivityPart> {
    static constexpr std::array<EnumEntry<ActivityPart>, 4> entries{{
        {ActivityPart::Warmup, "WARMUP", "Warmup"},
        {ActivityPart::Main, "MAIN", "Main"},
        {ActivityPart::Cooldown, "COOLDOWN", "Cooldown"},
        {ActivityPart::Rest, "REST", "Rest"},
    }};
};

}  // namespace model

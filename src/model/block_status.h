#pragma once

#include <array>
#include <cstdint>

#include "model/enum_info.h"

namespace model {

// Status of a training block; only non-normal statuses are stored.
enum class BlockStatus : std::uint8_t {
    Normal,
    Taper,
    Deload,
};

template <>
struct EnumInfo<BlockStatus> {
    static constexpr std::array<EnumEntry<BlockStatus>, 3> entries{{
        {BlockStatus::Normal, "NORMAL", "Normal"},
        {BlockStatus::Taper, "TAPER", "Taper"},
        {BlockStatus::Deload, "DELOAD", "Deload"},
    }};
};

}  // namespace model

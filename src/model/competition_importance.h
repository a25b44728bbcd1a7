#pragma once

#include <array>
#include <cstdint>

#include "model/enum_info.h"

namespace model {

// How much a competition matters.
enum class CompetitionImportance : std::uint8_t {
    Low,
    Mid,
    High,
};

template <>
struct EnumInfo<CompetitionImportance> {
    static constexpr std::array<EnumEntry<CompetitionImportance>, 3> entries{{
        {CompetitionImportance::Low, "LOW", "Low"},
        {CompetitionImportance::Mid, "MID", "Mid"},
        {CompetitionImportance::High, "HIGH", "High"},
    }};
};

}  // namespace model

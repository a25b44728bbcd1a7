#pragma once

#include <cstdint>

#include "model/plan_choices.h"

namespace model {

struct BlockMetadata {
    std::uint32_t m_period_number = 0;
    std::uint32_t m_block_number = 0;
    BlockStatus m_status = BlockStatus::Normal;

    bool operator==(const BlockMetadata&) const = default;
};

}  // namespace model

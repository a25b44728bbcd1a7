#include "model/plan.h"

#include <algorithm>

namespace model {

void Plan::set_block_status(std::uint32_t period, std::uint32_t block, BlockStatus status) {
    const auto is_block = [&](const BlockMetadata& meta) {
        return meta.m_period_number == period && meta.m_block_number == block;
    };
    if (status == BlockStatus::Normal) {
        std::erase_if(m_block_metadata, is_block);
        return;
    }
    const auto existing = std::find_if(m_block_metadata.begin(), m_block_metadata.end(), is_block);
    if (existing != m_block_metadata.end())
        existing->m_status = status;
    else
        m_block_metadata.push_back(BlockMetadata{period, block, status});
}

}  // namespace model

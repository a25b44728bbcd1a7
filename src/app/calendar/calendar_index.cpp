#include "app/calendar/calendar_index.h"

namespace app {

std::span<const CalendarEntry> CalendarIndex::entries(const model::Plan& plan, std::uint64_t plan_revision,
                                                      std::uint32_t days_in_block, util::Date today) const {
    const Key key{&plan, plan_revision, days_in_block, today};
    if (m_key != key) {
        m_entries = calendar_entries(plan, days_in_block, today);
        m_key = key;
    }
    return m_entries;
}

}  // namespace app

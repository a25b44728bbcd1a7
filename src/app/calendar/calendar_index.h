#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/calendar/calendar.h"
#include "model/plan.h"
#include "util/date.h"

namespace app {

// The plan's calendar entries in day order, gathered and sorted once per
// change of the plan, the block length or the day and then shared by every
// drawing, month step and hover, so those cost the same for any plan size.
class CalendarIndex {
public:
    // `plan_revision` rises with every change of the plan.
    std::span<const CalendarEntry> entries(const model::Plan& plan, std::uint64_t plan_revision,
                                           std::uint32_t days_in_block, util::Date today) const;

private:
    struct Key {
        const model::Plan* plan = nullptr;
        std::uint64_t plan_revision = 0;
        std::uint32_t days_in_block = 0;
        util::Date today{};
        bool operator==(const Key&) const = default;
    };
    // A cache behind a const reading: what it holds follows from the key.
    mutable std::optional<Key> m_key;
    mutable std::vector<CalendarEntry> m_entries;
};

}  // namespace app

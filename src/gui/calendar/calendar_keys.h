#pragma once

#include <cstdint>
#include <optional>

namespace gui {

// The days an arrow key moves across the month grid: one sideways, a week up
// or down; nothing for other keys. Days and entries move alike.
std::optional<std::int64_t> arrow_days(int key);

}  // namespace gui

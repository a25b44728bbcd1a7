/*
 * Turns a Qt arrow key into a signed number of days, negative for earlier dates.
 */
#include "gui/calendar/calendar_keys.h"

#include <Qt>

namespace gui {

std::optional<std::int64_t> arrow_days(int key) {
    switch (key) {
        case Qt::Key_Left: return -1;
        case Qt::Key_Right: return 1;
        case Qt::Key_Up: return -7;
        case Qt::Key_Down: return 7;
        default: return std::nullopt;
    }
}

}  // namespace gui

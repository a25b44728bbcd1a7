#pragma once

#include <cstddef>

#include <QColor>

#include "app/calendar/calendar.h"
#include "gui/kit/theme.h"

namespace gui {

// The contrast of two opaque colours as WCAG measures it, from 1 to 21.
double contrast_ratio(const QColor& a, const QColor& b);

// `from` moved `share` (0 to 1) of the way to `to`.
QColor mixed(const QColor& from, const QColor& to, double share);

// Tints and marks stand at least this far apart from the window background,
// in the light theme and the dark one alike.
inline constexpr double kTintContrast = 1.4;

// The fill of a block's days: one of eight hues, mixed into the background
// just far enough to reach kTintContrast against it.
QColor block_tint(std::size_t row, const ThemeColors& colors);

// The resting fill of a day cell for its shade.
QColor day_fill(const app::CalendarDay& day, const ThemeColors& colors);

}  // namespace gui

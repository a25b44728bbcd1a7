#pragma once

#include <array>

#include <QColor>

#include "app/windows/window.h"
#include "calculators/weekly_volume.h"

namespace gui::progress {

// The charts' colours, chosen per theme so each line and bar keeps its
// contrast on the window's background. A colour is never the only signal:
// the legend names every series and the figures are spelled out beside the
// charts.
struct ChartPalette {
    QColor fitness;
    QColor fatigue;
    QColor form;
    QColor load;
    QColor competition;
    QColor grid;
    QColor cursor_band;
    std::array<QColor, calculators::kSportCount> sports;
};

const ChartPalette& chart_palette(app::ThemeMode mode);

}  // namespace gui::progress

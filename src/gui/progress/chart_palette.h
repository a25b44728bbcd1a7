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
    QColor grid;
    // The weekly chart's bars, one colour per sport.
    std::array<QColor, calculators::kSportCount> sports;
    // The daily chart's series.
    QColor fitness;
    QColor fatigue;
    QColor form;
    QColor load;
    QColor competition;
};

const ChartPalette& chart_palette(app::ThemeMode mode);

// The day or week under the cursor: the theme's selection colour, light
// enough that the lines and bars show through.
QColor cursor_band_color(app::ThemeMode mode);

}  // namespace gui::progress

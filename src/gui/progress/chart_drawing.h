#pragma once

#include <span>

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

// What both progress charts draw alike: a value axis with its grid, and a
// legend that names each series beside its colour.
namespace gui::progress {

struct ValueRange {
    double low = 0;
    double high = 1;

    // The range padded to round ticks, never empty.
    static ValueRange around(double low, double high);
    double step() const;
};

// Screen height of `value` within `plot`.
double y_of(double value, const ValueRange& range, const QRectF& plot);

// Grid lines across `plot` with their values written left of it.
void draw_value_axis(QPainter& painter, const QRectF& plot, const ValueRange& range, const QColor& grid,
                     const QColor& text);

enum class LegendMark { Line, Bar, Outline };

struct LegendItem {
    QString label;
    QColor color;
    LegendMark mark = LegendMark::Line;
};

// The ring that shows the keyboard is on the chart.
void draw_focus_ring(QPainter& painter, const QRectF& area, const QColor& color);

// One row of marks and labels from `left` along `baseline`.
void draw_legend(QPainter& painter, QPointF start, std::span<const LegendItem> items, const QColor& text);

}  // namespace gui::progress

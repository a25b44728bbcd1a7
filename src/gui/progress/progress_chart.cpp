/*
 * Supplies the geometry and accessibility basics the progress charts share, with plot_area taking
 * the margins off the widget and slot_at mapping a pointer position onto that area.
 */
#include "gui/progress/progress_chart.h"

#include <algorithm>

namespace gui::progress {

ProgressChart::ProgressChart(Dispatch dispatch, QMarginsF margins, int minimum_height, const QString& name)
    : m_dispatch(std::move(dispatch)), m_margins(margins) {
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(minimum_height);
    setAccessibleName(name);
}

QRectF ProgressChart::plot_area() const {
    const QRectF plot = QRectF(rect()).marginsRemoved(m_margins);
    // Never empty, so that positions along it stay finite in a tiny window.
    return QRectF(plot.topLeft(), QSizeF(std::max(1.0, plot.width()), std::max(1.0, plot.height())));
}

std::size_t ProgressChart::slot_at(double x, std::size_t count) const {
    const QRectF plot = plot_area();
    const double share = std::clamp((x - plot.left()) / plot.width(), 0.0, 1.0);
    // The right edge has a share of 1.0, which with 7 slots gives 7 and is capped to 6. A count of
    // 0 would make count - 1 wrap around.
    return std::min(count - 1, static_cast<std::size_t>(share * static_cast<double>(count)));
}

void ProgressChart::describe(const QString& text) {
    if (accessibleDescription() != text) setAccessibleDescription(text);
}

}  // namespace gui::progress

#include "gui/calculator/label_place.h"

#include <algorithm>
#include <optional>

namespace gui::calculator {
namespace {

// Room between the point and its label.
constexpr double kGap = 8;

QRectF box_at(QSizeF size, QPointF anchor, LabelCorner corner) {
    const bool left = corner == LabelCorner::AboveLeft || corner == LabelCorner::BelowLeft;
    const bool above = corner == LabelCorner::AboveLeft || corner == LabelCorner::AboveRight;
    const double x = left ? anchor.x() - kGap - size.width() : anchor.x() + kGap;
    const double y = above ? anchor.y() - kGap - size.height() : anchor.y() + kGap;
    return {QPointF(x, y), size};
}

}  // namespace

QRectF place_label(QSizeF size, QPointF anchor, std::span<const LabelCorner> order, const QPainterPath& obstacles,
                   std::span<const QRectF> taken, const QRectF& area) {
    std::optional<QRectF> inside;
    for (const LabelCorner corner : order) {
        const QRectF box = box_at(size, anchor, corner);
        if (!area.contains(box)) continue;
        if (!inside) inside = box;
        const bool overlaps =
            obstacles.intersects(box) ||
            std::any_of(taken.begin(), taken.end(), [&](const QRectF& other) { return other.intersects(box); });
        if (!overlaps) return box;
    }
    return inside.value_or(box_at(size, anchor, order.front()));
}

}  // namespace gui::calculator

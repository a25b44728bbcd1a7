#pragma once

#include <span>

#include <QPainterPath>
#include <QRectF>

namespace gui::calculator {

// The corners of a point a label can sit at.
enum class LabelCorner { AboveLeft, AboveRight, BelowLeft, BelowRight };

// Where a text box of `size` goes beside `anchor`: the first corner in
// `order` whose box stays inside `area` and clear of `obstacles` and of the
// boxes already `taken`; when every corner touches something, the first that
// stays inside.
QRectF place_label(QSizeF size, QPointF anchor, std::span<const LabelCorner> order, const QPainterPath& obstacles,
                   std::span<const QRectF> taken, const QRectF& area);

}  // namespace gui::calculator

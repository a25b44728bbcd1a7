/*
 * Draws a filled, rounded badge with a short text for one compliance value. show_compliance()
 * stores the value and lays out its text; sizeHint() and paintEvent() both read that stored
 * layout, so the room asked for fits what is drawn. A mark of None hides the widget, and
 * compliance_fill() gives it no colour.
 */
#include "gui/kit/compliance_badge.h"

#include <QPainter>
#include <QPainterPath>

#include "calculators/progress_text.h"
#include "gui/kit/render_helpers.h"

namespace gui {
namespace {

constexpr qreal kPadding = 5;
constexpr qreal kRadius = 4;

}  // namespace

QColor compliance_fill(calculators::ComplianceMark mark) {
    using calculators::ComplianceMark;
    switch (mark) {
        case ComplianceMark::Green: return QColor(0x2e, 0x7d, 0x32);
        case ComplianceMark::Yellow: return QColor(0x8a, 0x61, 0x00);
        case ComplianceMark::Red:
        case ComplianceMark::Missed: return QColor(0xc6, 0x28, 0x28);
        case ComplianceMark::Planned: return QColor(0x61, 0x61, 0x61);
        case ComplianceMark::Unplanned: return QColor(0x1f, 0x5f, 0xbf);
        case ComplianceMark::None: break;
    }
    return Qt::transparent;
}

ComplianceBadge::ComplianceBadge(QWidget* parent) : QWidget(parent) {
    m_text.setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    hide();
}

void ComplianceBadge::show_compliance(const calculators::Compliance& compliance) {
    // The starting value None agrees with the hidden widget the constructor leaves, so returning
    // early is right from the first call on.
    if (compliance == m_shown) return;
    m_shown = compliance;
    m_text.setText(qt_text(calculators::compliance_mark_text(compliance)));
    // Laid out with the widget's font here, because sizeHint() may measure the text before it is
    // ever painted.
    m_text.prepare(QTransform(), font());
    setAccessibleName(qt_text(calculators::compliance_description(compliance)));
    setToolTip(accessibleName());
    updateGeometry();
    set_visible(this, compliance.mark != calculators::ComplianceMark::None);
    update();
}

QSize ComplianceBadge::sizeHint() const {
    const QSizeF text = m_text.size();
    // The extra 1 covers the fraction the cast drops: a text 40.6 wide gives 51.6, cut to 51,
    // still above the 50.6 needed.
    return QSize(static_cast<int>(text.width() + 2 * kPadding + 1), static_cast<int>(text.height() + 4));
}

void ComplianceBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(shape, compliance_fill(m_shown.mark));
    painter.setPen(Qt::white);
    const QSizeF text = m_text.size();
    painter.drawStaticText(QPointF(kPadding, (height() - text.height()) / 2), m_text);
}

}  // namespace gui

#include "gui/main_window/plan_table/table_label.h"

#include <algorithm>

#include <QPainter>
#include <QStyle>

namespace gui::plan_table {

TableLabel::TableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    m_laid_out.setTextFormat(Qt::PlainText);
    m_laid_out.setPerformanceHint(QStaticText::AggressiveCaching);
}

void TableLabel::allow_eliding() {
    m_elides = true;
    updateGeometry();
}

QSize TableLabel::minimumSizeHint() const {
    QSize least = QLabel::minimumSizeHint();
    // A few letters and the ellipsis still say what the text is.
    if (m_elides) least.setWidth(std::min(least.width(), fontMetrics().horizontalAdvance(QStringLiteral("Run / …"))));
    return least;
}

void TableLabel::paintEvent(QPaintEvent* event) {
    QString shown = text();
    if (m_elides) {
        const int width = contentsRect().width();
        if (m_elided_from != shown || m_elided_width != width) {
            m_elided = fontMetrics().elidedText(shown, Qt::ElideRight, width);
            m_elided_from = shown;
            m_elided_width = width;
        }
        shown = m_elided;
    }
    if (shown.isEmpty() || wordWrap() || shown.contains(QLatin1Char('\n')) || frameShape() != QFrame::NoFrame ||
        margin() != 0 || indent() > 0) {
        QLabel::paintEvent(event);
        return;
    }
    // Laid out for the label's font before it is measured: unprepared, the
    // text measured in the default font, and the first paint of a label with
    // a font of its own put the text too low.
    if (m_laid_out.text() != shown || m_laid_out_font != font()) {
        m_laid_out.setText(shown);
        m_laid_out_font = font();
        m_laid_out.prepare(QTransform(), m_laid_out_font);
    }
    QPainter painter(this);
    const QSize size = m_laid_out.size().toSize();
    const QRect place = QStyle::alignedRect(layoutDirection(), QStyle::visualAlignment(layoutDirection(), alignment()),
                                            size, contentsRect());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawStaticText(place.topLeft(), m_laid_out);
}

}  // namespace gui::plan_table

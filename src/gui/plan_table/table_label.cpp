#include "gui/plan_table/table_label.h"

#include <QPainter>
#include <QStyle>

namespace gui::plan_table {

TableLabel::TableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    m_laid_out.setTextFormat(Qt::PlainText);
    m_laid_out.setPerformanceHint(QStaticText::AggressiveCaching);
}

void TableLabel::paintEvent(QPaintEvent* event) {
    const QString shown = text();
    if (shown.isEmpty() || wordWrap() || shown.contains(QLatin1Char('\n')) || frameShape() != QFrame::NoFrame || margin() != 0 ||
        indent() > 0) {
        QLabel::paintEvent(event);
        return;
    }
    if (m_laid_out.text() != shown) m_laid_out.setText(shown);
    QPainter painter(this);
    const QSize size = m_laid_out.size().toSize();
    const QRect place = QStyle::alignedRect(layoutDirection(), QStyle::visualAlignment(layoutDirection(), alignment()),
                                            size, contentsRect());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawStaticText(place.topLeft(), m_laid_out);
}

}  // namespace gui::plan_table

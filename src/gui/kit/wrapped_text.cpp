#include "gui/kit/wrapped_text.h"

#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace gui {
namespace {

// The width a paragraph asks for before its container decides.
constexpr int kPreferredWidth = 400;
// Enough for every width one layout pass tries; a window being resized
// moves on to new widths.
constexpr std::size_t kRememberedHeights = 8;

}  // namespace

WrappedText::WrappedText(const QString& text) {
    setTextFormat(Qt::PlainText);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // A label keeps its size policy's height-for-width in step with its word
    // wrap on every new text; the layout and drawing are this class's own.
    setWordWrap(true);
    set_text(text);
}

void WrappedText::set_text(const QString& shown) {
    if (text() == shown) return;
    setText(shown);
    // A line feed ends a line; in a layout only the line separator does.
    QString laid_out = shown;
    laid_out.replace(QLatin1Char('\n'), QChar::LineSeparator);
    m_layout.setText(laid_out);
    m_anchor = m_cursor = 0;
    forget_layout();
    updateGeometry();
    update();
}

QString WrappedText::selected_text() const {
    return text().mid(std::min(m_anchor, m_cursor), std::abs(m_cursor - m_anchor));
}

int WrappedText::lay_out(int text_width) const {
    text_width = std::max(text_width, 1);
    if (text_width == m_laid_out_width) return m_laid_out_height;
    m_layout.setFont(font());
    m_layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(text_width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    m_layout.endLayout();
    m_laid_out_width = text_width;
    m_laid_out_height = static_cast<int>(std::ceil(height));
    return m_laid_out_height;
}

int WrappedText::heightForWidth(int width) const {
    for (const auto& [known_width, height] : m_heights)
        if (known_width == width) return height;
    const QMargins margins = contentsMargins();
    const int height = lay_out(width - margins.left() - margins.right()) + margins.top() + margins.bottom();
    if (m_heights.size() == kRememberedHeights) m_heights.erase(m_heights.begin());
    m_heights.emplace_back(width, height);
    return height;
}

QSize WrappedText::sizeHint() const { return {kPreferredWidth, heightForWidth(kPreferredWidth)}; }

QSize WrappedText::minimumSizeHint() const { return {fontMetrics().averageCharWidth() * 4, fontMetrics().height()}; }

void WrappedText::forget_layout() {
    m_heights.clear();
    m_laid_out_width = -1;
}

void WrappedText::changeEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::ContentsRectChange) {
        forget_layout();
        updateGeometry();
    }
    QLabel::changeEvent(event);
}

void WrappedText::paintEvent(QPaintEvent* event) {
    const QRect area = contentsRect();
    lay_out(area.width());
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.setPen(colours.color(foregroundRole()));
    QList<QTextLayout::FormatRange> selection;
    if (m_anchor != m_cursor) {
        QTextLayout::FormatRange range;
        range.start = std::min(m_anchor, m_cursor);
        range.length = std::abs(m_cursor - m_anchor);
        range.format.setBackground(colours.highlight());
        range.format.setForeground(colours.highlightedText());
        selection.append(range);
    }
    m_layout.draw(&painter, area.topLeft(), selection, event->rect());
}

int WrappedText::position_at(QPoint point) const {
    const QRect area = contentsRect();
    lay_out(area.width());
    const QPointF inside = point - area.topLeft();
    if (m_layout.lineCount() == 0) return 0;
    QTextLine line = m_layout.lineAt(0);
    for (int i = 1; i < m_layout.lineCount() && m_layout.lineAt(i).y() <= inside.y(); ++i) line = m_layout.lineAt(i);
    return line.xToCursor(inside.x());
}

void WrappedText::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_anchor = m_cursor = position_at(event->position().toPoint());
    update();
}

void WrappedText::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    m_cursor = position_at(event->position().toPoint());
    update();
}

void WrappedText::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy =
        menu.addAction(QStringLiteral("&Copy"), this, [this] { QApplication::clipboard()->setText(selected_text()); });
    copy->setEnabled(m_anchor != m_cursor);
    menu.addAction(QStringLiteral("Select &All"), this, [this] {
        m_anchor = 0;
        m_cursor = static_cast<int>(text().size());
        update();
    });
    menu.exec(event->globalPos());
}

}  // namespace gui

#include "gui/main_window/plan_table/field_strip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace gui::plan_table {

// The room a symbol takes in the strip's row: the size a label of the symbol
// would ask for. Unlike a spacer it is not empty, so the row's spacing falls
// on both sides of it as it would around that label.
class FieldStrip::Place final : public QLayoutItem {
public:
    void set_size(QSize size) { m_size = size; }
    QSize sizeHint() const override { return m_size; }
    QSize minimumSize() const override { return m_size; }
    QSize maximumSize() const override { return m_size; }
    Qt::Orientations expandingDirections() const override { return {}; }
    void setGeometry(const QRect& rect) override { m_rect = rect; }
    QRect geometry() const override { return m_rect; }
    bool isEmpty() const override { return false; }

private:
    QSize m_size;
    QRect m_rect;
};

FieldStrip::FieldStrip(int spacing, int width) : m_row(new QHBoxLayout(this)) {
    if (width > 0) setFixedWidth(width);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(spacing);
    m_row->addStretch(1);
}

// Everything goes in before the stretch that keeps the strip left-aligned.
FieldStrip* FieldStrip::add(QWidget* widget) {
    m_row->insertWidget(m_row->count() - 1, widget, 0, Qt::AlignVCenter);
    return this;
}

FieldStrip* FieldStrip::add_space(int pixels) {
    m_row->insertSpacing(m_row->count() - 1, pixels);
    return this;
}

FieldStrip* FieldStrip::add_symbol(const QString& symbol, int pixel_size) {
    auto* place = new Place;
    m_symbols.push_back({place, pixel_size, QStaticText(symbol)});
    measure(m_symbols.back());
    m_row->insertItem(m_row->count() - 1, place);
    return this;
}

QFont FieldStrip::symbol_font(const Symbol& symbol) const {
    QFont font = this->font();
    if (symbol.pixel_size > 0) font.setPixelSize(symbol.pixel_size);
    return font;
}

void FieldStrip::measure(Symbol& symbol) {
    const QFont font = symbol_font(symbol);
    symbol.text.setTextFormat(Qt::PlainText);
    symbol.text.prepare(QTransform(), font);
    symbol.place->set_size(QFontMetrics(font).boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, symbol.text.text()).size());
}

void FieldStrip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        for (Symbol& symbol : m_symbols) measure(symbol);
        m_row->invalidate();
    }
    QWidget::changeEvent(event);
}

// Placed as a label would place it: the label centred in the row's height,
// the text centred in the label.
void FieldStrip::paintEvent(QPaintEvent*) {
    if (m_symbols.empty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    for (const Symbol& symbol : m_symbols) {
        const QRect row = symbol.place->geometry();
        const QSize label = symbol.place->sizeHint();
        const QSize text = symbol.text.size().toSize();
        const int top = row.y() + (row.height() - label.height()) / 2 + (label.height() - text.height()) / 2;
        painter.setFont(symbol_font(symbol));
        painter.drawStaticText(row.x(), top, symbol.text);
    }
}

}  // namespace gui::plan_table

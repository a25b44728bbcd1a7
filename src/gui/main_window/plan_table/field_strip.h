#pragma once

#include <QStaticText>
#include <QWidget>
#include <vector>

class QHBoxLayout;

namespace gui::plan_table {

// One line of a table row: widgets side by side, left-aligned, with the
// symbols between them ("x", "@", ":") drawn by the line itself. Each symbol
// sits exactly where a label of its own would; as labels, they made every
// activity row paint seven more widgets.
class FieldStrip final : public QWidget {
public:
    // `spacing` between neighbours; a `width` above 0 fixes the strip's width.
    explicit FieldStrip(int spacing, int width = 0);

    FieldStrip* add(QWidget* widget);
    // `pixel_size` above 0 sizes the symbol's font; else the strip's is used.
    FieldStrip* add_symbol(const QString& symbol, int pixel_size = 0);
    FieldStrip* add_space(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Place;
    struct Symbol {
        Place* place;
        int pixel_size;
        QStaticText text;
    };
    QFont symbol_font(const Symbol& symbol) const;
    void measure(Symbol& symbol);

    QHBoxLayout* m_row;
    std::vector<Symbol> m_symbols;
};

}  // namespace gui::plan_table

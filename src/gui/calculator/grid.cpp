#include "gui/calculator/grid.h"

#include <QGridLayout>
#include <QLabel>

#include "gui/kit/layout.h"

namespace gui::calculator {

Grid grid(const QStringList& header) {
    Grid table;
    table.widget = new QWidget;
    table.layout = new QGridLayout(table.widget);
    table.layout->setContentsMargins(0, 0, 0, 0);
    table.layout->setHorizontalSpacing(10);
    table.layout->setVerticalSpacing(6);
    for (int column = 0; column < header.size(); ++column)
        table.layout->addWidget(layout::subheading(header[column]), 0, column);
    // The table keeps its natural width; free room stays at its right.
    table.widget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return table;
}

void add_grid_row(Grid& table, const std::vector<QWidget*>& cells) {
    const int row = table.layout->rowCount();
    for (std::size_t column = 0; column < cells.size(); ++column)
        if (cells[column]) table.layout->addWidget(cells[column], row, static_cast<int>(column));
}

QLabel* value_text() { return layout::plain_text({}); }

}  // namespace gui::calculator

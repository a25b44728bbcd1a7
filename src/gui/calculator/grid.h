#pragma once

#include <vector>

#include <QStringList>

class QGridLayout;
class QLabel;
class QWidget;

namespace gui::calculator {

// A table of widgets under a row of column titles, columns lined up.
struct Grid {
    QWidget* widget = nullptr;
    QGridLayout* layout = nullptr;
};

Grid grid(const QStringList& header);
// Appends one row below the others.
void add_grid_row(Grid& grid, const std::vector<QWidget*>& cells);
// A text cell whose value the bindings set.
QLabel* value_text();

}  // namespace gui::calculator

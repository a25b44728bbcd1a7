/*
 * Fits a grid to the wanted number of rows by adding or removing at the end, then runs the
 * bindings of all remaining rows, so new rows get their values in the same pass.
 */
#include "gui/calculator/repeated_rows.h"

#include <QGridLayout>

namespace gui::calculator {

RepeatedRows::RepeatedRows(const QStringList& header, BuildRow build)
    : m_grid(grid(header)), m_build(std::move(build)) {}

void RepeatedRows::render(const app::App& app, std::size_t count) {
    while (m_rows.size() > count) {
        for (QWidget* cell : m_rows.back().cells) {
            m_grid.layout->removeWidget(cell);
            // deleteLater destroys the cell only once control is back in the event loop, so hide
            // takes it off the screen now.
            cell->hide();
            cell->deleteLater();
        }
        m_rows.pop_back();
    }
    while (m_rows.size() < count) {
        const std::size_t row = m_rows.size();
        Row built;
        built.cells = m_build(row, built.bindings);
        // Row 0 of the grid holds the column titles.
        for (std::size_t column = 0; column < built.cells.size(); ++column)
            m_grid.layout->addWidget(built.cells[column], static_cast<int>(row) + 1, static_cast<int>(column));
        m_rows.push_back(std::move(built));
    }
    for (const Row& row : m_rows)
        for (const form::Binding& bind : row.bindings) bind(app);
}

}  // namespace gui::calculator

#pragma once

#include <functional>
#include <vector>

#include "gui/calculator/grid.h"
#include "gui/kit/form_widgets.h"

namespace gui::calculator {

// A table whose number of rows follows the state. Rows are built or taken
// away only when that number changes; otherwise their widgets stay, so
// typing keeps the cursor, and only their values follow the state.
class RepeatedRows {
public:
    // The cells of row `row` (from 0), with the bindings that keep them current.
    using BuildRow = std::function<std::vector<QWidget*>(std::size_t row, form::Bindings& bindings)>;

    RepeatedRows(const QStringList& header, BuildRow build);

    QWidget* widget() const { return m_grid.widget; }
    void render(const app::App& app, std::size_t count);

private:
    struct Row {
        std::vector<QWidget*> cells;
        form::Bindings bindings;
    };

    Grid m_grid;
    BuildRow m_build;
    std::vector<Row> m_rows;
};

}  // namespace gui::calculator

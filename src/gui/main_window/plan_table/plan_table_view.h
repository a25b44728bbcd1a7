#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QTreeView>

#include "app/app.h"
#include "app/plan_table/plan_table_rows.h"
#include "gui/runtime/dispatch.h"

namespace gui::plan_table {

class PlanTableDelegate;
class PlanTableModel;
class RowWidget;

// The main window's plan table: periods, blocks, workouts and activities in
// one virtual list. Only the rows on screen have widgets; after each message
// the rows are derived again from the state when what they show changed, and
// only the rows that changed are redrawn, so typing into one workout's notes
// touches that row alone and the cursor stays where the user types.
class PlanTableView final : public QTreeView {
    // A class of its own to Qt, so assistive tools get this table's answers
    // rather than those of a plain tree view.
    Q_OBJECT
public:
    explicit PlanTableView(Dispatch dispatch, QWidget* parent = nullptr);

    void render(const app::App& app);

    PlanTableModel& rows() const { return *m_model; }
    // The widget of a row on screen, or nullptr.
    RowWidget* row_widget(int row) const;
    // The widgets of the rows the viewport shows, top to bottom.
    std::vector<RowWidget*> rows_on_screen() const;
    // The table row a widget stands for, or -1.
    int row_of(const RowWidget* widget) const;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    // Gives every row on screen its widget and takes them from the rows
    // that left the screen.
    void sync_row_widgets();
    // Scrolls the requested row to the top of the table.
    void bring_into_view(const app::TableReveal& reveal);

    PlanTableModel* m_model;
    PlanTableDelegate* m_delegate;
    std::vector<QPersistentModelIndex> m_open;
    // What the shown rows were built from.
    std::optional<app::PlanTableSource> m_shown_source;
    bool m_syncing = false;
    std::uint64_t m_revealed_serial = 0;
};

}  // namespace gui::plan_table

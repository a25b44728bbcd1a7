#pragma once

#include <span>
#include <vector>

#include <QAbstractListModel>

#include "app/plan_table/plan_table_rows.h"

namespace gui::plan_table {

// The table's rows as a Qt model. Each redraw hands it the freshly derived
// rows; it keeps the rows that stayed in place, reports the ones whose
// content changed, and removes and inserts only the stretch that moved. An
// edit within workouts hands it only those workouts' rows.
class PlanTableModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void show_rows(std::vector<app::PlanTableRow> next);
    // Takes the rows of a workout in place of as many rows at `first`.
    void replace_rows(const app::WorkoutRows& workout);
    std::span<const app::PlanTableRow> all_rows() const { return m_rows; }
    const app::PlanTableRow& row_at(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    int size() const { return static_cast<int>(m_rows.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    // A short description per row, for accessibility and tests; the row
    // widgets draw the rest.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void report_changes(std::span<const app::PlanTableRow> next, std::size_t from, std::size_t count,
                        std::size_t next_from);

    std::vector<app::PlanTableRow> m_rows;
};

}  // namespace gui::plan_table

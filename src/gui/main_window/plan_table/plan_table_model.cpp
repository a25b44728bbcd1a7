/*
 * Keeps the table's rows and turns new row lists into the smallest set of Qt notifications it can
 * find cheaply. show_rows() matches slots from both ends, swaps the stretch between them, then
 * lets report_changes() refresh the matched rows whose content differs. replace_rows() goes
 * straight to that last step, as its row count stays the same.
 */
#include "gui/main_window/plan_table/plan_table_model.h"

#include <algorithm>

#include "app/workout_dialogs/workout_selection.h"

namespace gui::plan_table {

int PlanTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : size(); }

QVariant PlanTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= size()) return {};
    const app::PlanTableRow& row = row_at(index.row());
    switch (row.kind) {
        case app::TableRowKind::NoWorkouts: return QStringLiteral("No workouts match the current filter.");
        case app::TableRowKind::Period: return QStringLiteral("Period %1").arg(row.period);
        case app::TableRowKind::Block: return QStringLiteral("Block %1 of period %2").arg(row.block).arg(row.period);
        // Named as the pick lists name the workout, which a reader also hears.
        case app::TableRowKind::Workout:
            return QString::fromStdString(app::workout_selection_label(row.workout, row.workout_value()));
        case app::TableRowKind::Activity:
            // Activity and workout are counted from 0 in the row, so activity 0 of workout 2 reads
            // "Activity 1 of workout 3".
            return QStringLiteral("Activity %1 of workout %2").arg(row.activity + 1).arg(row.workout + 1);
    }
    return {};
}

void PlanTableModel::show_rows(std::vector<app::PlanTableRow> next) {
    const std::size_t old_size = m_rows.size();
    const std::size_t new_size = next.size();
    const std::size_t shorter = std::min(old_size, new_size);
    std::size_t prefix = 0;
    while (prefix < shorter && m_rows[prefix].same_slot(next[prefix])) ++prefix;
    // Stops short of the prefix so that no row is matched twice: growing from two alike slots to
    // three gives prefix 2, suffix 0 and one inserted row.
    std::size_t suffix = 0;
    while (suffix < shorter - prefix && m_rows[old_size - 1 - suffix].same_slot(next[new_size - 1 - suffix])) ++suffix;

    if (prefix == 0 && suffix == 0 && old_size > 0) {
        // Nothing stayed in place (a plan was opened, the filter changed):
        // one reset is cheaper than telling row by row.
        beginResetModel();
        m_rows = std::move(next);
        endResetModel();
        return;
    }

    // With 10 old rows, 12 new, prefix 4 and suffix 5, row 4 is removed and rows 4 to 6 are
    // inserted. Qt's last row is inclusive, hence the - 1.
    const int first = static_cast<int>(prefix);
    const std::size_t removed = old_size - prefix - suffix;
    const std::size_t inserted = new_size - prefix - suffix;
    if (removed > 0) {
        beginRemoveRows({}, first, first + static_cast<int>(removed) - 1);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + static_cast<std::ptrdiff_t>(removed));
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, first, first + static_cast<int>(inserted) - 1);
        m_rows.insert(m_rows.begin() + first, std::make_move_iterator(next.begin() + first),
                      std::make_move_iterator(next.begin() + first + static_cast<std::ptrdiff_t>(inserted)));
        endInsertRows();
    }
    // By now m_rows has its new length, so the suffix starts at the same position in both lists.
    // Only the middle of `next` was moved from; the rows compared here are intact.
    report_changes(next, 0, prefix, 0);
    report_changes(next, prefix + inserted, suffix, new_size - suffix);
}

// Takes over the rows that differ in [from, from + count) from `next`
// (starting at `next_from`) and reports each run of them as one change.
void PlanTableModel::replace_rows(const app::WorkoutRows& workout) {
    // The rows from workout.first on must already exist, as many as are handed in: they are
    // overwritten in place, without a bounds check.
    report_changes(workout.rows, workout.first, workout.rows.size(), 0);
}

void PlanTableModel::report_changes(std::span<const app::PlanTableRow> next, std::size_t from, std::size_t count,
                                    std::size_t next_from) {
    std::size_t i = 0;
    while (i < count) {
        if (m_rows[from + i] == next[next_from + i]) {
            ++i;
            continue;
        }
        // Rows are stored before the signal goes out, so listeners read the new content. If rows
        // 1, 2 and 4 differ, two signals follow: 1 to 2, and 4 alone.
        const std::size_t run_start = i;
        while (i < count && !(m_rows[from + i] == next[next_from + i])) {
            m_rows[from + i] = next[next_from + i];
            ++i;
        }
        emit dataChanged(index(static_cast<int>(from + run_start)), index(static_cast<int>(from + i - 1)));
    }
}

}  // namespace gui::plan_table

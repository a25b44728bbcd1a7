/*
 * Shows downloaded runs in a table, each with its proposed workout, and lets the user check rows
 * and pick among several workouts of one day. The app state is first reduced to a Shape, either a
 * message or the fixed part of the rows, from which the content is built. Check marks and workout
 * texts are left out of the Shape and are written into the existing cells by a binding. Checks and
 * picks are sent as messages with the row number and show up once the state has changed, so table
 * rows and state rows must stay in the same order.
 */
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <fmt/format.h>

#include "fit_activity/selection_label.h"
#include "gui/dialogs/dialogs.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"
#include "gui/kit/shaped_dialog.h"

namespace gui {
namespace {

// The values are the table's column numbers, in the order of the header labels; kColumnCount comes
// last so that it equals the number of columns.
enum Column : int { kRunColumn, kDistanceColumn, kTimeColumn, kWorkoutColumn, kNoteColumn, kColumnCount };

// On a workout cell: the labels of the day's candidates, and their indices
// in the plan.
constexpr int kCandidateLabelsRole = Qt::UserRole;
constexpr int kCandidatesRole = Qt::UserRole + 1;

const app::MatchRunsState& state_of(const app::App& app) { return app.match_runs; }

// "PM · Tempo Run (2 activities, 10 km, 50 min)"; the slot only when it
// tells two runs of a day apart.
std::string choice_label(const model::Workout& workout) {
    const std::string summary = workout.print_summary();
    if (workout.m_session_slot == model::SessionSlot::Any) return summary;
    return std::string(model::display_text(workout.m_session_slot)) + " · " + summary;
}

// A problem takes precedence over a workout. A missing index, or one past the end of the plan,
// gives the text for no planned run instead of reading outside the list. A row with a workout
// index needs an open plan, which shape_of ensures by showing a message when there is none.
std::string workout_text(const app::App& app, const app::MatchRunRow& row) {
    if (!row.problem.empty()) return row.problem;
    if (!row.workout || *row.workout >= app.plan.current->m_workouts.size()) return app::kNoPlannedRunText;
    return choice_label(*app.plan.current->m_workouts[*row.workout]);
}

// What a row shows that stays while the dialog is open.
struct RowView {
    std::string run;  // the day, or the file name without one
    std::string file_name;
    std::string distance;
    std::string time;
    // True when the row has a workout to link to; other rows get no check box.
    bool checkable = false;
    // The day's workouts to pick from, when there are several.
    std::vector<std::string> candidate_labels;
    // Runs parallel to candidate_labels: entry n of both is the same workout. Both stay empty
    // unless the day has at least two candidates.
    std::vector<std::size_t> candidates;
    std::string note;
    bool operator==(const RowView&) const = default;
};

// The table is built again only for other rows; checks and picks follow the
// state in place.
struct Shape {
    std::optional<std::string> message;
    std::vector<RowView> rows;
    bool operator==(const Shape&) const = default;
};

// Takes only what stays fixed while the user works in the table. The checked flag and the chosen
// workout's text are left to the binding in run_table; if they were part of the row, each check or
// pick would make it compare as different.
RowView row_view(const app::App& app, const app::MatchRunRow& row) {
    RowView view;
    view.run = row.day ? util::format_iso_date(*row.day) : row.file_name;
    view.file_name = row.file_name;
    if (row.run) {
        // The distance is held in metres: 12345 becomes "12.3 km". A row without run data keeps
        // distance and time blank.
        view.distance = fmt::format("{:.1f} km", static_cast<double>(row.run->distance) / 1000.0);
        view.time = fit_activity::activity_time_text(row.run->duration);
    }
    view.checkable = row.workout.has_value();
    const auto& candidates = row.proposal.candidates;
    // A single candidate leaves nothing to choose, so it gets neither a list nor a note. With
    // three candidates the note reads "check: 3 workouts that day".
    if (candidates.size() > 1) {
        view.candidates = candidates;
        for (const std::size_t i : candidates)
            view.candidate_labels.push_back(choice_label(*app.plan.current->m_workouts[i]));
        view.note = fmt::format("check: {} workouts that day", candidates.size());
    }
    return view;
}

// The tests go from the most to the least pressing: reading hides everything else, then a missing
// plan, then an empty list. Rows are built only when no message applies, which also guarantees the
// open plan that row_view dereferences.
Shape shape_of(const app::App& app) {
    Shape shape;
    const auto& state = state_of(app);
    if (state.reading)
        shape.message = "Reading downloaded activities…";
    else if (!app.plan.current)
        shape.message = "No plan open";
    else if (state.rows.empty())
        shape.message = "Every downloaded run in '" + app.files.cached_workouts_folder + "' is linked to a workout.";
    if (shape.message) return shape;
    shape.rows.reserve(state.rows.size());
    for (const app::MatchRunRow& row : state.rows) shape.rows.push_back(row_view(app, row));
    return shape;
}

// The default flags leave out editing, which a new table item would otherwise allow. Only cells
// that add the flag afterwards can open an editor.
QTableWidgetItem* text_item(const std::string& text, Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable) {
    auto* item = new QTableWidgetItem(qt_text(text));
    item->setFlags(flags);
    return item;
}

// Picks another of the day's workouts for a row, in a list that opens on
// the workout cell.
class WorkoutPicker : public QStyledItemDelegate {
public:
    explicit WorkoutPicker(Dispatch dispatch, QObject* parent)
        : QStyledItemDelegate(parent), m_dispatch(std::move(dispatch)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* box = new QComboBox(parent);
        box->addItems(index.data(kCandidateLabelsRole).toStringList());
        box->setAccessibleName(QStringLiteral("Workout that day"));
        // A pick from the open list is the answer; it need not wait for
        // Enter or for the focus to leave.
        auto* self = const_cast<WorkoutPicker*>(this);
        // The commit must come before the close, because it makes the view call setModelData,
        // which reads the pick from the box. The activated signal comes from the user's choice and
        // not from setCurrentIndex, so filling the editor does not close it.
        QObject::connect(box, &QComboBox::activated, self, [self, box] {
            emit self->commitData(box);
            emit self->closeEditor(box);
        });
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* box = static_cast<QComboBox*>(editor);
        // The cell may show a text that is not among the labels, such as a problem. findText then
        // returns -1 and the box opens with nothing selected.
        box->setCurrentIndex(box->findText(index.data(Qt::DisplayRole).toString()));
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        // The position in the box is translated into an index in the plan. With candidates 4 and 7
        // in row 3, picking the second entry gives position 1 and sends row 3 with workout 7. With
        // nothing selected the position is -1 and no message is sent.
        const int picked = static_cast<QComboBox*>(editor)->currentIndex();
        const QVariantList candidates = index.data(kCandidatesRole).toList();
        if (picked < 0 || picked >= candidates.size()) return;
        // The state decides what the cell shows; the render writes it back.
        m_dispatch(
            msg::MatchRunWorkoutPicked{static_cast<std::uint64_t>(index.row()), candidates[picked].toULongLong()});
    }

private:
    Dispatch m_dispatch;
};

// Space checks or unchecks the current row, and F2 opens its workout list,
// wherever in the row the cursor is.
class MatchTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    // Handles plain Space and F2 for the whole row. Keys with a modifier, rows that cannot be
    // checked and rows without a choice of workouts fall through to the table's own handling.
    void keyPressEvent(QKeyEvent* event) override {
        const int row = currentRow();
        if (row >= 0 && event->modifiers() == Qt::NoModifier) {
            QTableWidgetItem* check = item(row, kRunColumn);
            if (event->key() == Qt::Key_Space && check && (check->flags() & Qt::ItemIsUserCheckable)) {
                // Changing the item emits itemChanged, so the keyboard sends its message through
                // the same handler as a click on the box.
                check->setCheckState(check->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                return;
            }
            QTableWidgetItem* workout = item(row, kWorkoutColumn);
            if (event->key() == Qt::Key_F2 && workout && (workout->flags() & Qt::ItemIsEditable)) {
                // The current cell may be in another column, so the editor is opened on the
                // workout cell explicitly.
                editItem(workout);
                return;
            }
        }
        QTableWidget::keyPressEvent(event);
    }
};

// Creates the cells of one row. The workout text stays blank and the check box unchecked here,
// because the binding in run_table fills in both from the state. It reads the run and workout
// items without a null test, so both must be set for every row.
void fill_row(QTableWidget* table, int r, const RowView& row) {
    QTableWidgetItem* run = text_item(row.run);
    run->setToolTip(qt_text(row.file_name));
    if (row.checkable) {
        run->setFlags(run->flags() | Qt::ItemIsUserCheckable);
        // Only checkable rows get a check state, since an item that has one is drawn with a box
        // even if it cannot be checked.
        run->setCheckState(Qt::Unchecked);
    }
    table->setItem(r, kRunColumn, run);
    table->setItem(r, kDistanceColumn, text_item(row.distance));
    table->setItem(r, kTimeColumn, text_item(row.time));
    QTableWidgetItem* workout = text_item({});
    if (!row.candidates.empty()) {
        workout->setFlags(workout->flags() | Qt::ItemIsEditable);
        QStringList labels;
        QVariantList indices;
        for (const std::string& label : row.candidate_labels) labels.push_back(qt_text(label));
        // Stored as qulonglong, a type QVariant knows on every platform; the picker reads it back
        // with toULongLong.
        for (const std::size_t i : row.candidates) indices.push_back(QVariant::fromValue(static_cast<qulonglong>(i)));
        workout->setData(kCandidateLabelsRole, labels);
        workout->setData(kCandidatesRole, indices);
    }
    table->setItem(r, kWorkoutColumn, workout);
    table->setItem(r, kNoteColumn, text_item(row.note));
}

// Builds the table in a fixed order: the cells are filled first, then the change handler is
// connected, so filling them sends no messages. The binding added at the end keeps checks and
// workout texts in step with the state.
QTableWidget* run_table(const std::vector<RowView>& rows, const Dispatch& dispatch, form::Bindings& bindings) {
    auto* table = new MatchTable(static_cast<int>(rows.size()), kColumnCount);
    table->setAccessibleName(QStringLiteral("Downloaded runs"));
    table->setHorizontalHeaderLabels({QStringLiteral("Run"), QStringLiteral("Distance"), QStringLiteral("Time"),
                                      QStringLiteral("Workout"), QStringLiteral("Note")});
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Tab moves on to the next control instead of walking through the cells.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    // Fixed widths: sizing columns to their contents would visit every row.
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(kWorkoutColumn, QHeaderView::Stretch);
    table->setColumnWidth(kRunColumn, 130);
    table->setColumnWidth(kDistanceColumn, 80);
    table->setColumnWidth(kTimeColumn, 80);
    table->setColumnWidth(kNoteColumn, 190);
    // The table does not take ownership of a delegate, so the table is also passed as its parent
    // and deletes it.
    table->setItemDelegateForColumn(kWorkoutColumn, new WorkoutPicker(dispatch, table));
    for (std::size_t r = 0; r < rows.size(); ++r) fill_row(table, static_cast<int>(r), rows[r]);
    // Gives the key handling a current row from the start, so Space works without a click first.
    if (!rows.empty()) table->setCurrentCell(0, kRunColumn);

    QObject::connect(table, &QTableWidget::itemChanged, table, [dispatch](QTableWidgetItem* item) {
        // itemChanged is emitted for a change in any cell, so everything but a check box in the
        // first column is ignored here.
        if (item->column() != kRunColumn || !(item->flags() & Qt::ItemIsUserCheckable)) return;
        dispatch(msg::MatchRunChecked{static_cast<std::uint64_t>(item->row()), item->checkState() == Qt::Checked});
    });
    bindings.push_back([table](const app::App& app) {
        const auto& rows = state_of(app).rows;
        // The blocker keeps the check marks written below from being sent back as if the user had
        // set them.
        const QSignalBlocker blocker(table);
        bool changed = false;
        // The loop stops at the shorter of the two lists, so no cell is looked up that the table
        // does not have.
        for (std::size_t r = 0; r < rows.size() && static_cast<int>(r) < table->rowCount(); ++r) {
            const int row = static_cast<int>(r);
            QTableWidgetItem* run = table->item(row, kRunColumn);
            const Qt::CheckState wanted = rows[r].checked ? Qt::Checked : Qt::Unchecked;
            if ((run->flags() & Qt::ItemIsUserCheckable) && run->checkState() != wanted) {
                run->setCheckState(wanted);
                changed = true;
            }
            QTableWidgetItem* workout = table->item(row, kWorkoutColumn);
            const QString text = qt_text(workout_text(app, rows[r]));
            // Unchanged cells are skipped, so a render that alters nothing also asks for no
            // repaint.
            if (workout->text() != text) {
                workout->setText(text);
                changed = true;
            }
        }
        // The view does not repaint items changed under a signal blocker.
        if (changed) table->viewport()->update();
    });
    return table;
}

// Builds the body for one Shape. A message gets neither action buttons nor bindings; a table
// brings its own bindings, to which the one for the link button is added.
ShapedContent build_content(const Shape& shape, const Dispatch& dispatch) {
    ShapedContent content;
    if (shape.message) {
        // The header's Close is the one way out, as in the other dialogs
        // that only say something.
        content.body = form::wrapped(layout::plain_text(qt_text(*shape.message)));
        return content;
    }
    QLabel* hint = form::wrapped(layout::hint_text(QStringLiteral(
        "Runs that no workout links yet, newest first, each with the run planned that day. Checked rows are linked "
        "and filled in as Link and Fill does. Space checks a row; where several runs were planned that day, F2 or a "
        "double click picks another.")));
    content.body = layout::column({hint, run_table(shape.rows, dispatch, content.bindings)}, 10);
    QPushButton* cancel = layout::modal_button("Cancel", msg::CloseModal{}, dispatch);
    QPushButton* link = layout::modal_button("Link Selected", msg::LinkSelectedRuns{}, dispatch);
    // Linking is possible only while at least one row is checked in the state, whatever the table
    // happens to show.
    content.bindings.push_back([link](const app::App& app) {
        const auto& rows = state_of(app).rows;
        set_enabled(link,
                    std::any_of(rows.begin(), rows.end(), [](const app::MatchRunRow& row) { return row.checked; }));
    });
    content.actions = layout::dialog_actions({cancel, link});
    return content;
}

}  // namespace

DialogView match_runs_dialog(const app::App& app, const Dispatch& dispatch) {
    return shaped_dialog(layout::DialogSize::Large,
                         layout::dialog_header("Match Downloaded Runs", {}, msg::CloseModal{}, dispatch), &shape_of,
                         &build_content, app, dispatch);
}

}  // namespace gui

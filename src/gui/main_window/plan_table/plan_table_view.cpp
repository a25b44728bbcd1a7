#include "gui/main_window/plan_table/plan_table_view.h"

#include <algorithm>

#include <QHeaderView>
#include <QScrollBar>

#include "app/plan_table/plan_table_rows.h"
#include "gui/main_window/plan_table/activity_row.h"
#include "gui/main_window/plan_table/plan_table_delegate.h"
#include "gui/main_window/plan_table/plan_table_accessible.h"
#include "gui/main_window/plan_table/plan_table_model.h"
#include "gui/main_window/plan_table/row_widget.h"

namespace gui::plan_table {
namespace {

// Rows beyond the screen's edges that keep their widgets, so a short scroll
// shows finished rows at once.
constexpr int kRowsBeyondScreen = 4;

}  // namespace

PlanTableView::PlanTableView(Dispatch dispatch, QWidget* parent)
    : QTreeView(parent),
      m_model(new PlanTableModel(this)),
      m_delegate(new PlanTableDelegate(*m_model, std::move(dispatch), this)) {
    setModel(m_model);
    setItemDelegate(m_delegate);
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setUniformRowHeights(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row widgets take the focus; the list itself has nothing to select.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Rows keep the width their fields need: a window too narrow for them
    // scrolls the table sideways rather than pushing fields over each other.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    header()->setMinimumSectionSize(ActivityRow::least_width());
    setMinimumHeight(300);
    answer_accessibility_of(this);
    setAccessibleName(QStringLiteral("Plan"));
}

void PlanTableView::render(const app::App& app) {
    // A closed plan takes its requests with it, and the next plan counts
    // its own from the start.
    if (!app.plan_table.reveal) m_revealed_serial = 0;
    if (!app.plan.current) return;
    const app::PlanTableInputs inputs{
        .plan = *app.plan.current,
        .filter = app.filter.plan_filter,
        .collapsed_periods = app.plan_table.collapsed_periods,
        .collapsed_blocks = app.plan_table.collapsed_blocks,
        .open_date_pickers = app.plan_table.open_date_pickers,
        .days_in_block = app.settings.active.days_in_block,
        .today = app.today(),
        .found_workout = app.find.open ? app.find.current_workout() : std::nullopt,
    };
    if (!m_shown_source || !m_shown_source->matches(inputs)) {
        if (const auto edited =
                m_shown_source ? m_shown_source->follow_workout_edits(inputs, m_model->all_rows()) : std::nullopt) {
            for (const app::WorkoutRows& workout : *edited) m_model->replace_rows(workout);
        } else {
            m_model->show_rows(app::build_plan_table_rows(inputs));
            m_shown_source.emplace(inputs, m_model->all_rows());
            sync_row_widgets();
        }
    }
    // Every field on screen shows the stored value again, also where nothing
    // changed: a refused entry (letters in a number field) disappears.
    for (const QPersistentModelIndex& index : m_open)
        if (auto* widget = static_cast<RowWidget*>(indexWidget(index))) widget->render(m_model->row_at(index.row()));
    const auto& reveal = app.plan_table.reveal;
    if (reveal && reveal->serial != m_revealed_serial) {
        m_revealed_serial = reveal->serial;
        bring_into_view(*reveal);
    }
}

// Runs once per request, so the scan of the rows is no cost of ordinary
// redraws.
void PlanTableView::bring_into_view(const app::TableReveal& reveal) {
    for (int row = 0; row < m_model->size(); ++row) {
        const app::PlanTableRow& shown = m_model->row_at(row);
        const bool is_target = reveal.workout
                                   ? shown.kind == app::TableRowKind::Workout && shown.workout == *reveal.workout
                                   : shown.kind == app::TableRowKind::Block && shown.period == reveal.block.period &&
                                         shown.block == reveal.block.block;
        if (!is_target) continue;
        scrollTo(m_model->index(row), QAbstractItemView::PositionAtTop);
        return;
    }
}

RowWidget* PlanTableView::row_widget(int row) const {
    return static_cast<RowWidget*>(indexWidget(m_model->index(row)));
}

// From the widgets the rows have, without laying the table out: assistive
// tools ask in the middle of a change, before the view has placed the rows.
std::vector<RowWidget*> PlanTableView::rows_on_screen() const {
    std::vector<std::pair<int, RowWidget*>> shown;
    const QRect screen = viewport()->rect();
    for (const QPersistentModelIndex& index : m_open) {
        auto* widget = index.isValid() ? static_cast<RowWidget*>(indexWidget(index)) : nullptr;
        if (widget && widget->isVisible() && widget->geometry().intersects(screen))
            shown.emplace_back(index.row(), widget);
    }
    std::sort(shown.begin(), shown.end());
    std::vector<RowWidget*> widgets;
    widgets.reserve(shown.size());
    for (const auto& [row, widget] : shown) widgets.push_back(widget);
    return widgets;
}

int PlanTableView::row_of(const RowWidget* widget) const {
    for (const QPersistentModelIndex& index : m_open)
        if (index.isValid() && indexWidget(index) == widget) return index.row();
    return -1;
}

void PlanTableView::scrollContentsBy(int dx, int dy) {
    QTreeView::scrollContentsBy(dx, dy);
    sync_row_widgets();
}

void PlanTableView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    sync_row_widgets();
}

void PlanTableView::updateGeometries() {
    QTreeView::updateGeometries();
    sync_row_widgets();
}

void PlanTableView::sync_row_widgets() {
    if (m_syncing || m_model->size() == 0) return;
    m_syncing = true;
    const QModelIndex top = indexAt(QPoint(0, 0));
    const QModelIndex bottom = indexAt(QPoint(0, viewport()->height() - 1));
    const int first = std::max((top.isValid() ? top.row() : 0) - kRowsBeyondScreen, 0);
    const int last =
        std::min((bottom.isValid() ? bottom.row() : m_model->size() - 1) + kRowsBeyondScreen, m_model->size() - 1);

    std::vector<QPersistentModelIndex> kept;
    for (const QPersistentModelIndex& index : m_open) {
        if (!index.isValid()) continue;
        if (index.row() < first || index.row() > last) {
            closePersistentEditor(index);
            continue;
        }
        kept.push_back(index);
    }
    m_open = std::move(kept);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m_model->index(row);
        if (isPersistentEditorOpen(index)) continue;
        openPersistentEditor(index);
        m_open.emplace_back(index);
    }
    m_syncing = false;
}

}  // namespace gui::plan_table

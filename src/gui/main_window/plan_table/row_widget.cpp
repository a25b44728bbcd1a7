/*
 * Builds the widget for a table row according to the row's kind and fills it once before handing
 * it back, so the caller gets a widget that already shows its values. The two helpers below make
 * labels and flat buttons without a parent, which the caller's layout must then adopt.
 */
#include "gui/kit/pixel_font.h"
#include "gui/main_window/plan_table/row_widget.h"

#include <QLabel>
#include <QToolButton>

#include "gui/main_window/plan_table/activity_row.h"
#include "gui/main_window/plan_table/header_rows.h"
#include "gui/main_window/plan_table/table_label.h"
#include "gui/main_window/plan_table/workout_row.h"

namespace gui::plan_table {

RowWidget* make_row_widget(const app::PlanTableRow& row, const Dispatch& dispatch, QWidget* parent) {
    RowWidget* widget = nullptr;
    switch (row.kind) {
        case app::TableRowKind::NoWorkouts: widget = new NoWorkoutsRow(parent); break;
        case app::TableRowKind::Period: widget = new PeriodHeaderRow(dispatch, parent); break;
        case app::TableRowKind::Block: widget = new BlockHeaderRow(dispatch, parent); break;
        case app::TableRowKind::Workout: widget = new WorkoutRow(dispatch, parent); break;
        case app::TableRowKind::Activity: widget = new ActivityRow(dispatch, parent); break;
    }
    // RowWidget has no setter for the kind; this friend function alone writes it, so a widget
    // built any other way would keep the default, NoWorkouts.
    widget->m_kind = row.kind;
    widget->render(row);
    return widget;
}

QLabel* sized_label(const QString& text, int pixels) { return in_pixels(new TableLabel(text), pixels); }

QToolButton* icon_button(const QString& tooltip) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(26, 26);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tooltip);
    return button;
}

}  // namespace gui::plan_table

#pragma once

#include <QWidget>

#include "app/plan_table/plan_table_rows.h"
#include "gui/runtime/dispatch.h"

class QLabel;
class QToolButton;

namespace gui::plan_table {

// The widget that stands for one table row while the row is on screen. It is
// built when the row scrolls into view and brought up to date with render()
// after every message; it only reports what the user did.
class RowWidget : public QWidget {
    // A class of its own to Qt, so assistive tools get a row's answers.
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void render(const app::PlanTableRow& row) = 0;
    // The kind of row the widget can show.
    app::TableRowKind kind() const { return m_kind; }

private:
    friend RowWidget* make_row_widget(const app::PlanTableRow& row, const Dispatch& dispatch, QWidget* parent);
    app::TableRowKind m_kind = app::TableRowKind::NoWorkouts;
};

RowWidget* make_row_widget(const app::PlanTableRow& row, const Dispatch& dispatch, QWidget* parent);

// Small pieces the row widgets share.
QLabel* sized_label(const QString& text, int pixels);
// An icon button in the toolbar's flat style, 20 px icon, 5 px padding.
QToolButton* icon_button(const QString& tooltip);

}  // namespace gui::plan_table

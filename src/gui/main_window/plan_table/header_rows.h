#pragma once

#include "gui/main_window/plan_table/row_widget.h"

class QComboBox;

namespace gui::plan_table {

class NoWorkoutsRow final : public RowWidget {
public:
    explicit NoWorkoutsRow(QWidget* parent);
    void render(const app::PlanTableRow&) override {}
};

// A period's or a block's header: the chevron that collapses it and its
// title, and the row it shows.
class CollapsibleHeaderRow : public RowWidget {
protected:
    CollapsibleHeaderRow(Dispatch dispatch, QLabel* title, QWidget* parent);

    Dispatch m_dispatch;
    app::PlanTableRow m_row;
    QToolButton* m_chevron;
    QLabel* m_title;
};

// "Period: 1 - Volumes: Run: 42000 m" with its chevron.
class PeriodHeaderRow final : public CollapsibleHeaderRow {
public:
    PeriodHeaderRow(Dispatch dispatch, QWidget* parent);
    void render(const app::PlanTableRow& row) override;
};

// "Block: 2 (2025-01-13) - Volumes: …" with its chevron and status pick list.
class BlockHeaderRow final : public CollapsibleHeaderRow {
public:
    BlockHeaderRow(Dispatch dispatch, QWidget* parent);
    void render(const app::PlanTableRow& row) override;

private:
    QComboBox* m_status;
};

// Points the chevron down while expanded and right while collapsed.
void render_chevron(QToolButton* chevron, bool collapsed, const QString& what);

}  // namespace gui::plan_table

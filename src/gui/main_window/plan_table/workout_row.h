#pragma once

#include "gui/main_window/plan_table/row_widget.h"

class QComboBox;
class QLineEdit;

namespace gui {
class ComplianceBadge;
class DatePopup;
}  // namespace gui

namespace gui::plan_table {

class TableLabel;

// A workout's own lines: title, date, session slot, kind, distances and the
// edit and delete buttons; its notes; and, for an endurance workout of one
// activity, its average heart rate.
class WorkoutRow final : public RowWidget {
public:
    WorkoutRow(Dispatch dispatch, QWidget* parent);
    void render(const app::PlanTableRow& row) override;

    QLineEdit* notes_field() const { return m_notes; }
    QLineEdit* heart_rate_field() const { return m_heart_rate; }
    QToolButton* date_button() const { return m_date_button; }
    QToolButton* delete_button() const { return m_delete; }
    ComplianceBadge* compliance_badge() const { return m_compliance; }
    DatePopup* date_popup() const { return m_date_popup; }

protected:
    // The find bar's current match is marked with a bar in the selection
    // colour down its left edge.
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* build_title_line();
    QWidget* build_notes_line();
    QWidget* build_heart_rate_line();

    Dispatch m_dispatch;
    app::PlanTableRow m_row;
    TableLabel* m_title = nullptr;
    QToolButton* m_date_button = nullptr;
    DatePopup* m_date_popup = nullptr;
    QLabel* m_date = nullptr;
    QComboBox* m_slot = nullptr;
    QWidget* m_no_slot = nullptr;
    QLabel* m_kind = nullptr;
    QLabel* m_distance = nullptr;
    ComplianceBadge* m_compliance = nullptr;
    QToolButton* m_edit = nullptr;
    QToolButton* m_delete = nullptr;
    QLineEdit* m_notes = nullptr;
    QWidget* m_heart_rate_line = nullptr;
    QLineEdit* m_heart_rate = nullptr;
};

}  // namespace gui::plan_table

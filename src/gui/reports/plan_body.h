#pragma once

class QLabel;
class QWidget;

namespace gui::reports {

// The body of a dialog that shows the open plan: its content while a plan is
// open, the text "No plan open" while none is.
class PlanBody {
public:
    explicit PlanBody(QWidget* content);

    QWidget* widget() const { return m_widget; }
    void show_plan(bool open) const;

private:
    QWidget* m_widget;
    QWidget* m_content;
    QLabel* m_no_plan;
};

}  // namespace gui::reports

#pragma once

#include <optional>

#include <QWidget>

#include "app/app.h"
#include "app/dialogs/modal.h"
#include "gui/dialogs/dialogs.h"
#include "gui/runtime/dispatch.h"

class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace gui {

class DatePickerButton;
class FindBar;
class ModalLayer;
namespace plan_table {
class PlanTableView;
}
namespace menubar {
class MenuBar;
}
namespace toolbar {
class Toolbar;
}

// The main window's content, top to bottom: the header block (menu bar and
// toolbar hosts), the scrolling content (the empty state, or the plan header
// above the plan table), the toast line, and the dialog layer over all of it.
class MainView final : public QWidget {
public:
    explicit MainView(Dispatch dispatch);

    void render(const app::App& app);

    plan_table::PlanTableView* plan_table() const { return m_plan_table; }

    menubar::MenuBar* menu_bar() const { return m_menu_bar; }
    toolbar::Toolbar* toolbar() const { return m_toolbar; }
    QWidget* base() const { return m_base; }
    ModalLayer* modal_layer() const { return m_modal_layer; }
    // The plan's fields exist from the first time a plan is open.
    QLineEdit* plan_name_field() const { return m_plan_name; }
    // The empty state exists from the first time no plan is open.
    QWidget* empty_state() const { return m_empty_state; }
    QWidget* plan_view() const { return m_plan_view; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* build_header();
    QWidget* build_content();
    QWidget* build_empty_state();
    void show_empty_state();
    QWidget* build_plan_view();
    void show_plan_view();
    QWidget* build_toast_line();
    void place_toast();
    // Brings the dialog up to date with the state; a dialog that has to be
    // shown anew is returned, to be shown once the content is drawn.
    QWidget* render_dialog(const app::App& app);

    Dispatch m_dispatch;
    QWidget* m_base = nullptr;
    QVBoxLayout* m_menu_bar_host = nullptr;
    QVBoxLayout* m_toolbar_host = nullptr;
    menubar::MenuBar* m_menu_bar = nullptr;
    toolbar::Toolbar* m_toolbar = nullptr;
    QVBoxLayout* m_plan_table_host = nullptr;
    plan_table::PlanTableView* m_plan_table = nullptr;
    QVBoxLayout* m_content_column = nullptr;
    QWidget* m_empty_state = nullptr;
    QWidget* m_plan_view = nullptr;
    QLineEdit* m_plan_name = nullptr;
    DatePickerButton* m_start_date = nullptr;
    DatePickerButton* m_end_date = nullptr;
    FindBar* m_find_bar = nullptr;
    QWidget* m_toast_line = nullptr;
    QLabel* m_toast_text = nullptr;
    ModalLayer* m_modal_layer = nullptr;
    std::optional<app::Modal> m_shown_modal;
    DialogView m_dialog;
};

}  // namespace gui

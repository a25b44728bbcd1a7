#include "gui/kit/pixel_font.h"
#include "gui/main_window/main_view.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include "gui/kit/app_icon.h"
#include "gui/kit/date_picker_button.h"
#include "gui/kit/layout.h"
#include "gui/main_window/find_bar.h"
#include "gui/main_window/menubar.h"
#include "gui/kit/modal_layer.h"
#include "gui/main_window/plan_table/plan_table_view.h"
#include "gui/kit/render_helpers.h"
#include "gui/main_window/toolbar.h"

namespace gui {
namespace {

constexpr int kEmptyStateIconPixels = 96;

}  // namespace

MainView::MainView(Dispatch dispatch) : m_dispatch(std::move(dispatch)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_base = new QWidget;
    outer->addWidget(m_base);
    auto* column = new QVBoxLayout(m_base);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(build_header());
    column->addWidget(build_content(), 1);
    m_modal_layer = new ModalLayer(this, m_base);
    // Over everything, the dialog layer included: a toast often reports
    // what a dialog just did.
    build_toast_line();
    m_toast_line->setParent(this);
}

void MainView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place_toast();
}

// Bottom centre, over the content rather than beside it, so that showing a
// toast moves nothing.
void MainView::place_toast() {
    if (m_toast_line->isHidden()) return;
    m_toast_line->adjustSize();
    const QSize size = m_toast_line->size();
    m_toast_line->move((width() - size.width()) / 2, height() - size.height());
    m_toast_line->raise();
}

QWidget* MainView::build_header() {
    // The menus and the toolbar share one line, leaving the height to the
    // plan.
    auto* header = new QWidget;
    auto* column = new QHBoxLayout(header);
    column->setContentsMargins(12, 4, 12, 0);
    column->setSpacing(12);
    auto* menu_bar = new QWidget;
    m_menu_bar_host = new QVBoxLayout(menu_bar);
    m_menu_bar_host->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QWidget;
    m_toolbar_host = new QVBoxLayout(toolbar);
    m_toolbar_host->setContentsMargins(0, 0, 0, 0);
    m_menu_bar = new menubar::MenuBar(m_dispatch);
    m_menu_bar_host->addWidget(m_menu_bar);
    m_toolbar = new toolbar::Toolbar(m_dispatch);
    m_toolbar_host->addWidget(m_toolbar);
    column->addWidget(menu_bar, 0, Qt::AlignVCenter);
    column->addWidget(toolbar, 1, Qt::AlignVCenter);
    return header;
}

QWidget* MainView::build_content() {
    auto* inner = new QWidget;
    m_content_column = new QVBoxLayout(inner);
    m_content_column->setContentsMargins(0, 0, 0, 0);
    m_content_column->setSpacing(8);

    auto* padded = new QWidget;
    auto* padding = new QVBoxLayout(padded);
    padding->setContentsMargins(12, 6, 12, 0);
    padding->addWidget(inner);

    auto* scroller = new QScrollArea;
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(padded);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    return scroller;
}

QWidget* MainView::build_empty_state() {
    auto* icon = new QLabel;
    icon->setPixmap(app_icon_pixmap(kEmptyStateIconPixels));
    icon->setFixedSize(kEmptyStateIconPixels, kEmptyStateIconPixels);
    QLabel* hint = layout::hint_text(
        QStringLiteral("Create a plan with File › New Plan (Shift+Ctrl+N) or open one with File › Open Plan (Ctrl+O)"));

    auto* empty = new QWidget;
    auto* column = new QVBoxLayout(empty);
    column->setContentsMargins(0, 80, 0, 0);
    column->setSpacing(12);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addWidget(in_pixels(new QLabel(QStringLiteral("No Plan Open")), 20), 0, Qt::AlignHCenter);
    column->addWidget(hint, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return empty;
}

// Built when first shown, so that a start with a plan does not draw the
// empty state's picture; once built it stays, hidden while a plan is open.
void MainView::show_empty_state() {
    if (!m_empty_state) {
        m_empty_state = build_empty_state();
        m_content_column->insertWidget(0, m_empty_state);
    }
    set_visible(m_empty_state, true);
}

// Built when a plan first opens, so a start without one draws its first
// window sooner; once built it stays, hidden while no plan is open.
void MainView::show_plan_view() {
    if (!m_plan_view) {
        m_plan_view = build_plan_view();
        m_content_column->addWidget(m_plan_view, 1);
    }
    set_visible(m_plan_view, true);
}

QWidget* MainView::build_plan_view() {
    m_plan_name = new QLineEdit;
    m_plan_name->setPlaceholderText(QStringLiteral("New Plan Name"));
    // textEdited, not textChanged: only the user's typing is a change.
    connect(m_plan_name, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_dispatch(msg::PlanNameChanged{text.toStdString()}); });
    m_start_date = new DatePickerButton(m_dispatch, msg::ShowPlanStartDatePicker{}, msg::CancelPlanStartDatePicker{},
                                        sends<msg::SubmitPlanStartDate>);
    m_end_date = new DatePickerButton(m_dispatch, msg::ShowPlanEndDatePicker{}, msg::CancelPlanEndDatePicker{},
                                      sends<msg::SubmitPlanEndDate>);
    m_start_date->set_field_name(QStringLiteral("Start date"));
    m_end_date->set_field_name(QStringLiteral("End date"));
    // Name and dates share one line, leaving the height to the table.
    auto* header_row = new QWidget;
    auto* header_layout = new QHBoxLayout(header_row);
    header_layout->setContentsMargins(0, 0, 0, 0);
    header_layout->setSpacing(8);
    for (auto [text, field] : {std::pair{QStringLiteral("Plan Name:"), static_cast<QWidget*>(m_plan_name)},
                               std::pair{QStringLiteral("Start Date:"), static_cast<QWidget*>(m_start_date)},
                               std::pair{QStringLiteral("End Date:"), static_cast<QWidget*>(m_end_date)}}) {
        QLabel* label = in_pixels(new QLabel(text), 16);
        label->setBuddy(field);
        header_layout->addWidget(label, 0, Qt::AlignVCenter);
        header_layout->addWidget(field, field == m_plan_name ? 1 : 0, Qt::AlignVCenter);
        if (field != m_end_date) header_layout->addSpacing(8);
    }

    // The plan table goes here; it takes all the height that is left.
    auto* table_area = new QWidget;
    m_plan_table_host = new QVBoxLayout(table_area);
    m_plan_table_host->setContentsMargins(0, 0, 0, 0);
    m_plan_table = new plan_table::PlanTableView(m_dispatch);
    m_plan_table_host->addWidget(m_plan_table);

    m_find_bar = new FindBar(m_dispatch);
    m_find_bar->hide();

    auto* plan_view = new QWidget;
    auto* column = new QVBoxLayout(plan_view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(header_row);
    column->addWidget(m_find_bar);
    column->addWidget(table_area, 1);
    return plan_view;
}

QWidget* MainView::build_toast_line() {
    m_toast_text = new QLabel;
    auto* bubble = new QFrame;
    bubble->setProperty("frameStyle", "tooltip");
    auto* bubble_layout = new QHBoxLayout(bubble);
    bubble_layout->setContentsMargins(16, 8, 16, 8);
    bubble_layout->addWidget(m_toast_text);

    m_toast_line = new QWidget;
    auto* line = new QHBoxLayout(m_toast_line);
    line->setContentsMargins(10, 10, 10, 10);
    line->addWidget(bubble, 0, Qt::AlignHCenter);
    m_toast_line->hide();
    return m_toast_line;
}

void MainView::render(const app::App& app) {
    // The dialog first: closing one gives the content back its normal look
    // before anything in it is drawn again. A dialog that opens is shown
    // last, over the content as this message left it.
    QWidget* opening = render_dialog(app);
    const EnablingFacts facts = enabling_facts(app);
    m_menu_bar->render(facts);
    m_toolbar->render(facts, app.windows.theme);

    const auto& plan = app.plan.current;
    if (plan) {
        if (m_empty_state) set_visible(m_empty_state, false);
        show_plan_view();
        set_text(m_plan_name, qt_text(app.plan.name_text));
        m_start_date->render(plan->m_start, app.plan.start_picker_open);
        m_end_date->render(plan->m_end, app.plan.end_picker_open);
        m_find_bar->render(app.find);
        m_plan_table->render(app);
    } else {
        show_empty_state();
        if (m_plan_view) {
            set_visible(m_plan_view, false);
            m_start_date->render(util::make_date(1970, 1, 1), false);
            m_end_date->render(util::make_date(1970, 1, 1), false);
        }
    }

    const auto& toast = app.feedback.toast_text;
    if (toast) set_text(m_toast_text, qt_text(*toast));
    set_visible(m_toast_line, toast.has_value());
    if (opening) m_modal_layer->show_dialog(opening);
    place_toast();
}

QWidget* MainView::render_dialog(const app::App& app) {
    const auto& modal = app.dialog.modal;
    if (modal == m_shown_modal) {
        if (m_dialog.render) m_dialog.render(app);
        return nullptr;
    }
    m_shown_modal = modal;
    m_dialog = modal ? build_dialog(*modal, app, m_dispatch) : DialogView{};
    if (!modal) {
        m_modal_layer->show_dialog(nullptr);
        return nullptr;
    }
    return m_dialog.widget ? m_dialog.widget : new QWidget;
}

}  // namespace gui

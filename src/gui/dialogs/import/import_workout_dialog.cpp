/*
 * Builds the dialog that picks workouts out of another plan and sets where they go. The body is
 * chosen once, when the dialog is built: an error, one of two plain messages, or the form with its
 * list and numbers. From then on the controls only dispatch messages, and the bindings collected
 * while building copy the app state back into them at each render. The selection therefore lives
 * in the state, and the check marks merely mirror it.
 */
#include <memory>

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "app/workout_dialogs/workout_selection.h"
#include "gui/dialogs/dialogs.h"
#include "gui/kit/form_widgets.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"

namespace gui {
namespace {

constexpr int kWorkoutListHeight = 240;

const app::ImportWorkoutState& state_of(const app::App& app) { return app.import_workout; }

// One check box per workout of the other plan. A list view rather than a
// widget per workout keeps a plan of thousands of workouts quick to show.
QListWidget* workout_list(const model::Plan& plan, const Dispatch& dispatch, form::Bindings& bindings) {
    auto* list = new QListWidget;
    list->setAccessibleName(QStringLiteral("Workouts to import"));
    list->setFixedHeight(kWorkoutListHeight);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list is filled in plan order, so a row number is also the workout's index in the plan.
    // The toggle handler and the binding below both rely on this, so the list must not be sorted
    // or filtered.
    for (std::size_t i = 0; i < plan.m_workouts.size(); ++i) {
        auto* item = new QListWidgetItem(qt_text(app::workout_selection_label(i, *plan.m_workouts[i])), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Connected only after the list is filled, so that setting the first check states sends no
    // messages.
    QObject::connect(list, &QListWidget::itemChanged, list, [list, dispatch](QListWidgetItem* item) {
        dispatch(
            msg::ImportWorkoutToggled{static_cast<std::size_t>(list->row(item)), item->checkState() == Qt::Checked});
    });
    bindings.push_back([list](const app::App& app) {
        const auto& selection = state_of(app).selection;
        // Without the blocker each corrected check mark would emit itemChanged and send a toggle
        // back while the state is being drawn.
        const QSignalBlocker blocker(list);
        for (int row = 0; row < list->count(); ++row) {
            const Qt::CheckState wanted =
                selection.contains(static_cast<std::size_t>(row)) ? Qt::Checked : Qt::Unchecked;
            QListWidgetItem* item = list->item(row);
            if (item->checkState() != wanted) item->setCheckState(wanted);
        }
        // The view does not repaint items changed under a signal blocker.
        list->viewport()->update();
    });
    return list;
}

// Changed is the message type that carries a new number, and field names the member of the import
// state that the box shows, so one function serves both period and block.
template <class Changed>
QSpinBox* destination_input(const char* name, std::uint32_t app::ImportWorkoutState::*field, const Dispatch& dispatch,
                            form::Bindings& bindings) {
    auto* box = form::number_input<Changed>(1, 100, dispatch);
    box->setAccessibleName(QString::fromUtf8(name));
    bindings.push_back([box, field](const app::App& app) { form::show_number(box, state_of(app).*field); });
    return box;
}

QWidget* body_with_workouts(const model::Plan& plan, const Dispatch& dispatch, form::Bindings& bindings) {
    QWidget* buttons = layout::row({layout::modal_button("Select All", msg::ImportSelectAll{}, dispatch),
                                    layout::modal_button("Select None", msg::ImportSelectNone{}, dispatch)},
                                   10);
    // The stretch takes up the spare width and keeps the two buttons together at the start of the
    // row.
    static_cast<QBoxLayout*>(buttons->layout())->addStretch(1);
    QSpinBox* period = destination_input<msg::ImportWorkoutPeriodChanged>("Period", &app::ImportWorkoutState::period,
                                                                          dispatch, bindings);
    QSpinBox* block =
        destination_input<msg::ImportWorkoutBlockChanged>("Block", &app::ImportWorkoutState::block, dispatch, bindings);
    return form::top_column(
        {layout::section("Workouts", {buttons, workout_list(plan, dispatch, bindings)}),
         layout::section("Destination", {layout::form_row("Period:", period), layout::form_row("Block:", block)})},
        10);
}

}  // namespace

DialogView import_workout_dialog(const app::App& app, const Dispatch& dispatch) {
    // Shared, because the view's render function needs the bindings after this function has
    // returned.
    auto bindings = std::make_shared<form::Bindings>();
    const auto& state = state_of(app);
    QWidget* body = nullptr;
    QWidget* actions = nullptr;
    // The order matters: an error hides everything else, and the plan must be known to exist
    // before its workouts are looked at.
    if (state.error) {
        QLabel* error = layout::error_text(qt_text(*state.error));
        error->setWordWrap(true);
        body = error;
    } else if (!state.plan) {
        body = layout::plain_text(QStringLiteral("No plan file selected."));
    } else if (state.plan->m_workouts.empty()) {
        body = layout::plain_text(QStringLiteral("Selected plan has no workouts."));
    } else {
        body = body_with_workouts(*state.plan, dispatch, *bindings);
        QPushButton* import = layout::modal_button("Import", msg::ConfirmImportWorkouts{}, dispatch);
        // Import can be pressed only while at least one workout is selected; this is checked again
        // at each render.
        bindings->push_back([import](const app::App& app) { set_enabled(import, !state_of(app).selection.empty()); });
        actions = layout::dialog_actions({import});
    }
    QWidget* frame = layout::dialog(layout::DialogSize::Medium,
                                    layout::dialog_header("Import Workout", {}, msg::CloseModal{}, dispatch),
                                    layout::dialog_body(layout::column({body}, 0)), actions);
    DialogView view{frame, [bindings](const app::App& state) {
                        for (const auto& bind : *bindings) bind(state);
                    }};
    // The controls are built without values, so this first render gives them the current state.
    view.render(app);
    return view;
}

}  // namespace gui

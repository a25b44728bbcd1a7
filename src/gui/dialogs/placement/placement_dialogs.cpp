/*
 * Builds the dialogs for moving and for duplicating a workout from one set of templates, told
 * apart by a tag type. The tag selects the draft in the app state that is shown and the messages
 * that the controls send. The body is rebuilt from a Shape holding the workout labels, while
 * bindings keep its controls in step with the draft. The destination and the confirming button
 * stay hidden until a workout has been chosen.
 */
#include <memory>

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "app/placement/placement.h"
#include "app/workout_dialogs/workout_selection.h"
#include "gui/kit/date_picker_button.h"
#include "gui/kit/form_widgets.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"
#include "gui/kit/shaped_part.h"
#include "gui/dialogs/dialogs.h"

namespace gui {
namespace {

// What sets the move dialog apart from the duplicate dialog besides its tag:
// its texts. The layout and behaviour are the same.
struct Texts {
    QString title;
    QString destination_title;
    QString confirm_label;
};

// PlacementOf gives a pointer to the member that holds the draft for this dialog, so the two
// dialogs keep separate drafts and the code below never names either of them.
template <class Dialog>
const app::WorkoutPlacement& draft_of(const app::App& app) {
    return app.workout_dialogs.*app::PlacementOf<Dialog>::draft;
}

// The destination and the confirming button wait for a workout to be chosen.
template <class Dialog>
bool is_chosen(const app::App& app) {
    // The draft is checked against the current plan at each call, so the answer follows the plan
    // as well as the draft.
    return draft_of<Dialog>(app).chosen(app.current_plan()) != nullptr;
}

// The body differs without a plan, without workouts, and with each list of
// workouts to choose from.
struct Shape {
    // Tells a missing plan from an empty one, as the labels are empty in both cases.
    bool plan_open = false;
    std::vector<std::string> labels;
    bool operator==(const Shape&) const = default;
};

Shape shape_of(const app::App& app) {
    Shape shape;
    const model::Plan* plan = app.current_plan();
    shape.plan_open = plan != nullptr;
    if (plan) {
        shape.labels.reserve(plan->m_workouts.size());
        for (std::size_t i = 0; i < plan->m_workouts.size(); ++i)
            shape.labels.push_back(app::workout_selection_label(i, *plan->m_workouts[i]));
    }
    return shape;
}

template <class Dialog>
QComboBox* workout_pick_list(const std::vector<std::string>& labels, const Dispatch& dispatch,
                             form::Bindings& bindings) {
    std::vector<QString> options;
    options.reserve(labels.size());
    for (const auto& label : labels) options.push_back(qt_text(label));
    // The handler keeps its own copy of the labels, because the Shape they come from need not
    // outlive the list. What it sends is the label and not the position, and the binding finds the
    // entry again by that text.
    auto* list = form::pick_list(options, QStringLiteral("Select workout"), [labels, dispatch](int index) {
        dispatch(msg::PlacementSelectionChanged<Dialog>{labels[static_cast<std::size_t>(index)]});
    });
    bindings.push_back([list](const app::App& app) {
        const auto& label = draft_of<Dialog>(app).selection_label;
        // Without a selection, or with a label that is no longer in the list, the index is -1 and
        // no entry is selected.
        const int index = label ? list->findText(qt_text(*label)) : -1;
        if (list->currentIndex() == index) return;
        // Keeps the change made here from being reported as a new choice by the user.
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(index);
    });
    return list;
}

// Both numbers share the limits that the placement code defines, so the boxes cannot drift away
// from them.
template <class Changed>
QSpinBox* placement_number_input(const Dispatch& dispatch) {
    return form::number_input<Changed>(static_cast<int>(app::kMinPlacementNumber),
                                       static_cast<int>(app::kMaxPlacementNumber), dispatch);
}

template <class Dialog>
QWidget* destination_section(const Texts& texts, const Dispatch& dispatch, form::Bindings& bindings) {
    QSpinBox* period = placement_number_input<msg::PlacementPeriodChanged<Dialog>>(dispatch);
    QSpinBox* block = placement_number_input<msg::PlacementBlockChanged<Dialog>>(dispatch);
    auto* date = new DatePickerButton(dispatch, msg::ShowDatePicker<Dialog>{}, msg::CancelDatePicker<Dialog>{},
                                      sends<msg::SubmitDate<Dialog>>);
    date->set_field_name(QStringLiteral("Planned date"));
    QPushButton* clear = layout::modal_button(QStringLiteral("Clear Date"), msg::ClearDate<Dialog>{}, dispatch);
    QWidget* section = layout::section(
        texts.destination_title,
        {layout::form_row(QStringLiteral("Period:"), period), layout::form_row(QStringLiteral("Block:"), block),
         layout::form_row(QStringLiteral("Planned date:"), layout::row({date, clear}, 10))});
    // One binding updates the whole section. The controls are filled even while the section is
    // hidden, so they already hold the draft's values when it appears.
    bindings.push_back([section, period, block, date](const app::App& app) {
        const app::WorkoutPlacement& draft = draft_of<Dialog>(app);
        set_visible(section, is_chosen<Dialog>(app));
        form::show_number(period, draft.target_period);
        form::show_number(block, draft.target_block);
        // Without a planned date the picker starts at today, but the draft is not changed by this.
        // The button's text is made from the draft's own optional date, so an unset date is not
        // passed off as today.
        date->render(draft.target_date.value_or(from_qdate(QDate::currentDate())), draft.date_picker_open);
        date->show_text(qt_text(app::date_button_label(draft.target_date)));
    });
    return section;
}

template <class Dialog>
BuiltPart build_body(const Texts& texts, const Shape& shape, const Dispatch& dispatch) {
    // The two messages come without bindings, since nothing in them changes until the Shape does.
    if (!shape.plan_open) return {{layout::plain_text(QStringLiteral("No plan open"))}, {}};
    if (shape.labels.empty()) return {{layout::plain_text(QStringLiteral("No workouts in current plan."))}, {}};
    BuiltPart part;
    QComboBox* list = workout_pick_list<Dialog>(shape.labels, dispatch, part.bindings);
    part.widgets = {layout::section(QStringLiteral("Source"), {layout::form_row(QStringLiteral("Workout:"), list)}),
                    destination_section<Dialog>(texts, dispatch, part.bindings)};
    return part;
}

template <class Dialog>
DialogView placement_dialog(const Texts& texts, const app::App& app, const Dispatch& dispatch) {
    // Shared, so that the render function below keeps the body alive after this function returns.
    // The texts and the dispatcher are captured by value because the body may be built again
    // later.
    auto body = std::make_shared<ShapedPart<Shape>>(
        10, [texts, dispatch](const Shape& shape) { return build_body<Dialog>(texts, shape, dispatch); });
    QWidget* actions =
        layout::dialog_actions({layout::modal_button(texts.confirm_label, msg::ConfirmPlacement<Dialog>{}, dispatch)});
    QWidget* frame =
        layout::dialog(layout::DialogSize::Small, layout::dialog_header(texts.title, {}, msg::CloseModal{}, dispatch),
                       body->widget(), actions);
    DialogView view{frame, [body, actions](const app::App& state) {
                        // The body gets both the Shape, which says what to build, and the full
                        // state, which its bindings read.
                        body->render(shape_of(state), state);
                        set_visible(actions, is_chosen<Dialog>(state));
                    }};
    view.render(app);
    return view;
}

}  // namespace

DialogView move_workout_dialog(const app::App& app, const Dispatch& dispatch) {
    return placement_dialog<app::MoveDialog>({"Move Workout", "Destination", "Move"}, app, dispatch);
}

DialogView duplicate_workout_dialog(const app::App& app, const Dispatch& dispatch) {
    return placement_dialog<app::DuplicateDialog>({"Duplicate Workout", "Copy", "Duplicate"}, app, dispatch);
}

}  // namespace gui

#include <memory>

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "app/workout_selection.h"
#include "gui/kit/date_picker_button.h"
#include "gui/kit/form_widgets.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"
#include "gui/kit/shaped_part.h"
#include "gui/dialogs/dialogs.h"

namespace gui {
namespace {

// What sets the move dialog apart from the duplicate dialog: its texts, its
// draft and its messages. The layout and behaviour are the same.
struct PlacementDialog {
    QString title;
    QString destination_title;
    QString confirm_label;
    app::WorkoutPlacement app::WorkoutDialogsState::*draft;
    app::Message confirm;
    app::Message show_picker;
    app::Message cancel_picker;
    app::Message clear_date;
    app::Message (*select)(std::string label);
    app::Message (*period)(std::uint32_t value);
    app::Message (*block)(std::uint32_t value);
    app::Message (*submit_date)(util::Date date);
};

const PlacementDialog kMove{
    "Move Workout",
    "Destination",
    "Move",
    &app::WorkoutDialogsState::move,
    msg::ConfirmMoveWorkout{},
    msg::ShowMoveWorkoutDatePicker{},
    msg::CancelMoveWorkoutDatePicker{},
    msg::ClearMoveWorkoutDate{},
    [](std::string label) { return app::Message(msg::MoveWorkoutSelectionChanged{std::move(label)}); },
    [](std::uint32_t value) { return app::Message(msg::MoveWorkoutPeriodChanged{value}); },
    [](std::uint32_t value) { return app::Message(msg::MoveWorkoutBlockChanged{value}); },
    [](util::Date date) { return app::Message(msg::SubmitMoveWorkoutDate{date}); },
};

const PlacementDialog kDuplicate{
    "Duplicate Workout",
    "Copy",
    "Duplicate",
    &app::WorkoutDialogsState::duplicate,
    msg::ConfirmDuplicateWorkout{},
    msg::ShowDuplicateWorkoutDatePicker{},
    msg::CancelDuplicateWorkoutDatePicker{},
    msg::ClearDuplicateWorkoutDate{},
    [](std::string label) { return app::Message(msg::DuplicateWorkoutSelectionChanged{std::move(label)}); },
    [](std::uint32_t value) { return app::Message(msg::DuplicateWorkoutPeriodChanged{value}); },
    [](std::uint32_t value) { return app::Message(msg::DuplicateWorkoutBlockChanged{value}); },
    [](util::Date date) { return app::Message(msg::SubmitDuplicateWorkoutDate{date}); },
};

// The destination and the confirming button wait for a workout to be chosen.
bool is_chosen(const PlacementDialog& kind, const app::App& app) {
    return (app.workout_dialogs.*kind.draft).chosen(app.current_plan()) != nullptr;
}

// The body differs without a plan, without workouts, and with each list of
// workouts to choose from.
struct Shape {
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

QComboBox* workout_pick_list(const PlacementDialog& kind, const std::vector<std::string>& labels,
                             const Dispatch& dispatch, form::Bindings& bindings) {
    std::vector<QString> options;
    options.reserve(labels.size());
    for (const auto& label : labels) options.push_back(qt_text(label));
    auto* list = form::pick_list(options, QStringLiteral("Select workout"), [&kind, labels, dispatch](int index) {
        dispatch(kind.select(labels[static_cast<std::size_t>(index)]));
    });
    bindings.push_back([&kind, list](const app::App& app) {
        const auto& label = (app.workout_dialogs.*kind.draft).selection_label;
        const int index = label ? list->findText(qt_text(*label)) : -1;
        if (list->currentIndex() == index) return;
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(index);
    });
    return list;
}

QWidget* destination_section(const PlacementDialog& kind, const Dispatch& dispatch, form::Bindings& bindings) {
    const auto number = [&dispatch](app::Message (*make)(std::uint32_t)) {
        return form::number_input(static_cast<int>(app::kMinPlacementNumber),
                                  static_cast<int>(app::kMaxPlacementNumber),
                                  [make, dispatch](int value) { dispatch(make(static_cast<std::uint32_t>(value))); });
    };
    QSpinBox* period = number(kind.period);
    QSpinBox* block = number(kind.block);
    auto* date = new DatePickerButton(dispatch, kind.show_picker, kind.cancel_picker, kind.submit_date);
    QPushButton* clear = layout::modal_button(QStringLiteral("Clear Date"), kind.clear_date, dispatch);
    QWidget* section = layout::section(
        kind.destination_title,
        {layout::form_row(QStringLiteral("Period:"), period), layout::form_row(QStringLiteral("Block:"), block),
         layout::form_row(QStringLiteral("Planned date:"), layout::row({date, clear}, 10))});
    bindings.push_back([&kind, section, period, block, date](const app::App& app) {
        const app::WorkoutPlacement& draft = app.workout_dialogs.*kind.draft;
        set_visible(section, is_chosen(kind, app));
        form::show_number(period, draft.target_period);
        form::show_number(block, draft.target_block);
        date->render(draft.target_date.value_or(from_qdate(QDate::currentDate())), draft.date_picker_open);
        set_text(date, qt_text(app::date_button_label(draft.target_date)));
    });
    return section;
}

BuiltPart build_body(const PlacementDialog& kind, const Shape& shape, const Dispatch& dispatch) {
    if (!shape.plan_open) return {{layout::plain_text(QStringLiteral("No plan open"))}, {}};
    if (shape.labels.empty()) return {{layout::plain_text(QStringLiteral("No workouts in current plan."))}, {}};
    BuiltPart part;
    QComboBox* list = workout_pick_list(kind, shape.labels, dispatch, part.bindings);
    part.widgets = {layout::section(QStringLiteral("Source"), {layout::form_row(QStringLiteral("Workout:"), list)}),
                    destination_section(kind, dispatch, part.bindings)};
    return part;
}

DialogView placement_dialog(const PlacementDialog& kind, const app::App& app, const Dispatch& dispatch) {
    auto body = std::make_shared<ShapedPart<Shape>>(
        10, [&kind, dispatch](const Shape& shape) { return build_body(kind, shape, dispatch); });
    QWidget* actions = layout::dialog_actions({layout::modal_button(kind.confirm_label, kind.confirm, dispatch)});
    QWidget* frame =
        layout::dialog(layout::DialogSize::Small, layout::dialog_header(kind.title, {}, msg::CloseModal{}, dispatch),
                       body->widget(), actions);
    DialogView view{frame, [&kind, body, actions](const app::App& state) {
                        body->render(shape_of(state), state);
                        set_visible(actions, is_chosen(kind, state));
                    }};
    view.render(app);
    return view;
}

}  // namespace

DialogView move_workout_dialog(const app::App& app, const Dispatch& dispatch) {
    return placement_dialog(kMove, app, dispatch);
}

DialogView duplicate_workout_dialog(const app::App& app, const Dispatch& dispatch) {
    return placement_dialog(kDuplicate, app, dispatch);
}

}  // namespace gui

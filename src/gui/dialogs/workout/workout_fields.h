#pragma once

#include <optional>

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QDate>
#include <QPushButton>
#include <QWidget>

#include "app/date_picker/date_picker_messages.h"
#include "app/workout_dialogs/workout_selection.h"
#include "gui/kit/date_picker_button.h"
#include "gui/kit/date_popup.h"
#include "gui/kit/form_widgets.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"
#include "gui/runtime/dispatch.h"
#include "model/plan_choices.h"

namespace gui {

// A workout's planned date with its pop-up, a button to clear it, and the
// session slot, which only a dated workout has. The Add and Edit Workout
// dialogs share it, each with its own picker and slot message.
struct PlannedDateRow {
    QWidget* row = nullptr;
    DatePickerButton* date = nullptr;
    QPushButton* clear = nullptr;
    QComboBox* slot = nullptr;

    void render(const std::optional<util::Date>& day, model::SessionSlot session, bool picker_open) const {
        date->render(day.value_or(from_qdate(QDate::currentDate())), picker_open);
        date->show_text(qt_text(app::date_button_label(day)));
        set_enabled(clear, day.has_value());
        set_visible(slot, day.has_value());
        form::show_choice(slot, session);
    }
};

template <class Picker, class SlotChanged>
PlannedDateRow planned_date_row(const Dispatch& dispatch) {
    static constexpr model::SessionSlot kSlotOrder[] = {model::SessionSlot::Any, model::SessionSlot::Am,
                                                        model::SessionSlot::Pm};
    PlannedDateRow parts;
    parts.date = new DatePickerButton(dispatch, msg::ShowDatePicker<Picker>{}, msg::CancelDatePicker<Picker>{},
                                      sends<msg::SubmitDate<Picker>>);
    parts.date->set_field_name(QStringLiteral("Planned date"));
    parts.slot = form::enum_pick_list<model::SessionSlot>(std::span<const model::SessionSlot>(kSlotOrder), {},
                                                          sends<SlotChanged>, dispatch);
    parts.slot->setAccessibleName(QStringLiteral("Session"));
    parts.clear = layout::modal_button("Clear Date", msg::ClearDate<Picker>{}, dispatch);
    // The date's buttons and its slot stay beside the date, however wide
    // the dialog.
    parts.row = form::left_row({layout::form_row("Planned date:", parts.date), parts.clear, parts.slot}, 10);
    return parts;
}

// The fields of a workout itself, which the Add and Edit Workout dialogs
// share: type, goal, period, block, planned date, kind and notes.
struct WorkoutFields {
    QComboBox* type = nullptr;
    QComboBox* goal = nullptr;
    QSpinBox* period = nullptr;
    QSpinBox* block = nullptr;
    PlannedDateRow planned;
    QComboBox* kind = nullptr;
    QLineEdit* notes = nullptr;

    void render(model::WorkoutType type_shown, model::WorkoutGoal goal_shown, std::uint32_t period_shown,
                std::uint32_t block_shown, model::WorkoutKind kind_shown, const std::string& notes_shown) const {
        form::show_choice(type, type_shown);
        form::show_choice(goal, goal_shown);
        form::show_number(period, period_shown);
        form::show_number(block, block_shown);
        form::show_choice(kind, kind_shown);
        set_text(notes, qt_text(notes_shown));
    }

    // The section's rows, in the order both dialogs show them.
    std::vector<QWidget*> rows() const {
        return {layout::form_pairs({layout::form_row("Type:", type), layout::form_row("Goal:", goal)}),
                layout::form_pairs({layout::form_row("Period:", period), layout::form_row("Block:", block)}),
                planned.row, layout::form_row("Kind:", kind), layout::form_row("Notes:", notes)};
    }
};

// Each dialog brings its own date picker and messages.
template <class Picker, class TypeChanged, class GoalChanged, class PeriodChanged, class BlockChanged,
          class SlotChanged, class KindChanged, class NotesChanged>
WorkoutFields workout_fields(const QString& notes_placeholder, const Dispatch& dispatch) {
    WorkoutFields fields;
    fields.type = form::enum_pick_list<model::WorkoutType>("Workout Type", sends<TypeChanged>, dispatch);
    fields.goal = form::enum_pick_list<model::WorkoutGoal>("Workout Goal", sends<GoalChanged>, dispatch);
    fields.period = form::number_input<PeriodChanged>(1, 100, dispatch);
    fields.block = form::number_input<BlockChanged>(1, 100, dispatch);
    fields.planned = planned_date_row<Picker, SlotChanged>(dispatch);
    fields.kind = form::enum_pick_list<model::WorkoutKind>({}, sends<KindChanged>, dispatch);
    fields.notes = form::text_input(notes_placeholder, [dispatch](const std::string& t) { dispatch(NotesChanged{t}); });
    return fields;
}

}  // namespace gui

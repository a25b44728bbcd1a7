#pragma once

#include <optional>

#include <QComboBox>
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
                                      [](util::Date d) { return app::Message(msg::SubmitDate<Picker>{d}); });
    parts.date->set_field_name(QStringLiteral("Planned date"));
    parts.slot = form::enum_pick_list<model::SessionSlot>(
        std::span<const model::SessionSlot>(kSlotOrder), {},
        [](model::SessionSlot v) { return app::Message(SlotChanged{v}); }, dispatch);
    parts.slot->setAccessibleName(QStringLiteral("Session"));
    parts.clear = layout::modal_button("Clear Date", msg::ClearDate<Picker>{}, dispatch);
    // The date's buttons and its slot stay beside the date, however wide
    // the dialog.
    parts.row = form::left_row({layout::form_row("Planned date:", parts.date), parts.clear, parts.slot}, 10);
    return parts;
}

}  // namespace gui

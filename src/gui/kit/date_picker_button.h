#pragma once

#include <functional>

#include <QPushButton>

#include "app/message.h"
#include "gui/kit/date_popup.h"
#include "gui/runtime/dispatch.h"
#include "util/date.h"

namespace gui {

// A button showing a date that anchors a calendar pop-up. Whether the pop-up
// is open is state: the button asks with `on_show`, and render() opens or
// closes the pop-up to match. Picking a day sends `on_submit`; closing the
// pop-up any other way (Escape, a click elsewhere) sends `on_cancel`.
class DatePickerButton final : public QPushButton {
public:
    DatePickerButton(const Dispatch& dispatch, app::Message on_show, app::Message on_cancel,
                     std::function<app::Message(util::Date)> on_submit);

    // Shows `date` and opens or closes the pop-up to match `open`.
    void render(util::Date date, bool open);
    // Shows a text of its own, such as "Select Date" while there is no date.
    void show_text(const QString& text);
    // The field's name, which screen readers hear with the date shown:
    // "Planned date, 2026-01-06".
    void set_field_name(const QString& name);
    // nullptr until the pop-up first opens.
    QCalendarWidget* calendar() const { return m_popup->calendar(); }

private:
    DatePopup* m_popup;
    QString m_field_name;
};

}  // namespace gui

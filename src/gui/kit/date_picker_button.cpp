/*
 * Sends messages for clicks and pop-up results, and shows the date the state holds. A click opens
 * nothing by itself: it dispatches `on_show`, and the pop-up appears once render() is called with
 * `open` true. Both text setters end in show_text(), which keeps the accessible name in step with
 * the text.
 */
#include "gui/kit/date_picker_button.h"

#include "gui/kit/render_helpers.h"

namespace gui {

DatePickerButton::DatePickerButton(const Dispatch& dispatch, app::Message on_show, app::Message on_cancel,
                                   std::function<app::Message(util::Date)> on_submit)
    : m_popup(new DatePopup(
          this, [dispatch, on_cancel = std::move(on_cancel)] { dispatch(on_cancel); },
          [dispatch, on_submit = std::move(on_submit)](util::Date day) { dispatch(on_submit(day)); })) {
    setProperty("buttonStyle", "modal");
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, [dispatch, on_show = std::move(on_show)] { dispatch(on_show); });
}

void DatePickerButton::render(util::Date date, bool open) {
    show_text(qt_text(util::format_iso_date(date)));
    m_popup->render(date, open);
}

void DatePickerButton::show_text(const QString& text) {
    set_text(this, text);
    const QString name = m_field_name.isEmpty() ? text : m_field_name + QStringLiteral(", ") + text;
    if (accessibleName() != name) setAccessibleName(name);
}

void DatePickerButton::set_field_name(const QString& name) {
    m_field_name = name;
    // The visible text stays the same; this rebuilds the accessible name around the new field
    // name.
    show_text(text());
}

}  // namespace gui

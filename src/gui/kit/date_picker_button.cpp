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
    set_text(this, qt_text(util::format_iso_date(date)));
    m_popup->render(date, open);
}

}  // namespace gui

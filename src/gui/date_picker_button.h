#pragma once

#include <functional>

#include <QPushButton>

#include "app/message.h"
#include "gui/dispatch.h"
#include "util/date.h"

class QCalendarWidget;
class QFrame;

namespace gui {

QDate to_qdate(util::Date date);
util::Date from_qdate(QDate date);

// A button showing a date that anchors a calendar pop-up. Whether the pop-up
// is open is state: the button asks with `on_show`, and render() opens or
// closes the pop-up to match. Picking a day sends `on_submit`; closing the
// pop-up any other way (Escape, a click elsewhere) sends `on_cancel`.
class DatePickerButton final : public QPushButton {
public:
    DatePickerButton(Dispatch dispatch, app::Message on_show, app::Message on_cancel,
                     std::function<app::Message(util::Date)> on_submit);
    ~DatePickerButton() override;

    void render(util::Date date, bool open);
    QCalendarWidget* calendar() const { return m_calendar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dispatch m_dispatch;
    app::Message m_on_cancel;
    std::function<app::Message(util::Date)> m_on_submit;
    QFrame* m_popup;
    QCalendarWidget* m_calendar;
    bool m_closing_from_state = false;
    bool m_submitted = false;
};

}  // namespace gui

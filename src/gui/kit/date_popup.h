#pragma once

#include <functional>

#include <QObject>

#include "util/date.h"

class QCalendarWidget;
class QDate;
class QFrame;
class QWidget;

namespace gui {

QDate to_qdate(util::Date date);
util::Date from_qdate(QDate date);

// A calendar that pops up under an anchor widget while the state says it is
// open. Picking a day (a click, or Enter on the day the arrow keys moved to)
// calls `on_submit`; closing it any other way (Escape, a click elsewhere)
// calls `on_cancel`. The calendar is built on first use: most anchors never
// open theirs.
class DatePopup final : public QObject {
public:
    DatePopup(QWidget* anchor, std::function<void()> on_cancel, std::function<void(util::Date)> on_submit);
    ~DatePopup() override;

    void render(util::Date shown_day, bool open);
    // nullptr until the first opening.
    QCalendarWidget* calendar() const { return m_calendar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void submit(QDate day);

    QWidget* m_anchor;
    std::function<void()> m_on_cancel;
    std::function<void(util::Date)> m_on_submit;
    QFrame* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    bool m_closing_from_state = false;
    bool m_submitted = false;
};

}  // namespace gui

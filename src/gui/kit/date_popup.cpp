/*
 * Shows a calendar in a window of its own below the anchor and reports at most one result for each
 * opening. render() opens and closes it from the state; submit() reports a day but leaves the
 * closing to a later render(). Two flags let eventFilter() tell a hide by the user, which cancels,
 * from one that follows a pick or comes from the state.
 */
#include "gui/kit/date_popup.h"

#include <QCalendarWidget>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace gui {

QDate to_qdate(util::Date date) {
    return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())));
}

util::Date from_qdate(QDate date) {
    return util::make_date(date.year(), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

DatePopup::DatePopup(QWidget* anchor, std::function<void()> on_cancel, std::function<void(util::Date)> on_submit)
    : QObject(anchor), m_anchor(anchor), m_on_cancel(std::move(on_cancel)), m_on_submit(std::move(on_submit)) {}

DatePopup::~DatePopup() {
    if (!m_popup) return;
    // A visible pop-up hides while it is being deleted; with the filter still installed, that
    // would be reported as a cancel during destruction.
    m_popup->removeEventFilter(this);
    delete m_popup;
}

void DatePopup::build() {
    // It has no parent widget to delete it, so the destructor does.
    m_popup = new QFrame(nullptr, Qt::Popup);
    m_popup->setFrameShape(QFrame::StyledPanel);
    m_calendar = new QCalendarWidget(m_popup);
    m_calendar->setAccessibleName(QStringLiteral("Date"));
    auto* column = new QVBoxLayout(m_popup);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(m_calendar);
    m_popup->installEventFilter(this);
    // A click picks the day; Enter picks the day the arrow keys moved to
    // (and a double click, which also clicks first, picks it once).
    connect(m_calendar, &QCalendarWidget::clicked, this, &DatePopup::submit);
    connect(m_calendar, &QCalendarWidget::activated, this, &DatePopup::submit);
}

void DatePopup::submit(QDate day) {
    if (m_submitted) return;
    // Set before the callback, so that a second signal, or a hide the callback leads to, reports
    // nothing more.
    m_submitted = true;
    m_on_submit(from_qdate(day));
}

void DatePopup::render(util::Date shown_day, bool open) {
    const bool visible = m_popup && m_popup->isVisible();
    if (open && !visible) {
        if (!m_popup) build();
        // Each opening may report again; left set, the flag would swallow the next pick and the
        // next cancel.
        m_submitted = false;
        {
            const QSignalBlocker blocker(m_calendar);
            m_calendar->setSelectedDate(to_qdate(shown_day));
        }
        m_popup->adjustSize();
        m_popup->move(m_anchor->mapToGlobal(QPoint(0, m_anchor->height())));
        m_popup->show();
        // The keyboard goes to the days: arrows move, Enter picks, Escape
        // closes the pop-up.
        m_calendar->setFocus(Qt::PopupFocusReason);
    } else if (!open && visible) {
        // hide() delivers the Hide event before it returns, so the flag needs to be set only
        // around this call.
        m_closing_from_state = true;
        m_popup->hide();
        m_closing_from_state = false;
    }
}

bool DatePopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_popup && event->type() == QEvent::Hide && !m_closing_from_state && !m_submitted) m_on_cancel();
    return QObject::eventFilter(watched, event);
}

}  // namespace gui

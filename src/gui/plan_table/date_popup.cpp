#include "gui/plan_table/date_popup.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFrame>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/date_picker_button.h"

namespace gui::plan_table {

DatePopup::DatePopup(QWidget* anchor, std::function<void()> on_cancel, std::function<void(util::Date)> on_submit)
    : QObject(anchor), m_anchor(anchor), m_on_cancel(std::move(on_cancel)), m_on_submit(std::move(on_submit)) {}

DatePopup::~DatePopup() {
    if (!m_popup) return;
    m_popup->removeEventFilter(this);
    delete m_popup;
}

void DatePopup::build() {
    m_popup = new QFrame(nullptr, Qt::Popup);
    m_popup->setFrameShape(QFrame::StyledPanel);
    m_calendar = new QCalendarWidget(m_popup);
    auto* column = new QVBoxLayout(m_popup);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(m_calendar);
    m_popup->installEventFilter(this);
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate day) {
        m_submitted = true;
        m_on_submit(from_qdate(day));
    });
}

void DatePopup::render(util::Date shown_day, bool open) {
    const bool visible = m_popup && m_popup->isVisible();
    if (open && !visible) {
        if (!m_popup) build();
        m_submitted = false;
        {
            const QSignalBlocker blocker(m_calendar);
            m_calendar->setSelectedDate(to_qdate(shown_day));
        }
        m_popup->adjustSize();
        m_popup->move(m_anchor->mapToGlobal(QPoint(0, m_anchor->height())));
        m_popup->show();
    } else if (!open && visible) {
        m_closing_from_state = true;
        m_popup->hide();
        m_closing_from_state = false;
    }
}

bool DatePopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_popup && event->type() == QEvent::Hide && !m_closing_from_state && !m_submitted) m_on_cancel();
    return QObject::eventFilter(watched, event);
}

}  // namespace gui::plan_table

#include "gui/date_picker_button.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFrame>
#include <QVBoxLayout>

#include "gui/render_helpers.h"

namespace gui {

QDate to_qdate(util::Date date) {
    return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())));
}

util::Date from_qdate(QDate date) {
    return util::make_date(date.year(), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

DatePickerButton::DatePickerButton(Dispatch dispatch, app::Message on_show, app::Message on_cancel,
                                   std::function<app::Message(util::Date)> on_submit)
    : m_dispatch(std::move(dispatch)),
      m_on_cancel(std::move(on_cancel)),
      m_on_submit(std::move(on_submit)),
      m_popup(new QFrame(nullptr, Qt::Popup)),
      m_calendar(new QCalendarWidget(m_popup)) {
    setProperty("buttonStyle", "modal");
    setCursor(Qt::PointingHandCursor);
    m_popup->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(m_popup);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(m_calendar);
    m_popup->installEventFilter(this);
    connect(this, &QPushButton::clicked, this, [this, on_show = std::move(on_show)] { m_dispatch(on_show); });
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate day) {
        m_submitted = true;
        m_dispatch(m_on_submit(from_qdate(day)));
    });
}

DatePickerButton::~DatePickerButton() {
    m_popup->removeEventFilter(this);
    delete m_popup;
}

void DatePickerButton::render(util::Date date, bool open) {
    set_text(this, qt_text(util::format_iso_date(date)));
    if (open && !m_popup->isVisible()) {
        m_submitted = false;
        {
            const QSignalBlocker blocker(m_calendar);
            m_calendar->setSelectedDate(to_qdate(date));
        }
        m_popup->adjustSize();
        m_popup->move(mapToGlobal(QPoint(0, height())));
        m_popup->show();
    } else if (!open && m_popup->isVisible()) {
        m_closing_from_state = true;
        m_popup->hide();
        m_closing_from_state = false;
    }
}

bool DatePickerButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_popup && event->type() == QEvent::Hide && !m_closing_from_state && !m_submitted)
        m_dispatch(m_on_cancel);
    return QPushButton::eventFilter(watched, event);
}

}  // namespace gui

#pragma once

#include <optional>

#include <QAbstractButton>

#include "app/calendar/calendar.h"
#include "gui/kit/theme.h"

namespace gui {

// One day of the month grid: the day's number (with its number of entries)
// above the first entry's title, on the day's fill. Painted by hand, since
// the fill changes with every month shown and a style sheet per button
// would cost a parse each time.
class CalendarDayButton final : public QAbstractButton {
    Q_OBJECT

public:
    explicit CalendarDayButton(QWidget* parent = nullptr);

    // Repaints only when the day or the theme changed.
    void show_day(const app::CalendarDay& day, const ThemeColors& colors);
    const std::optional<app::CalendarDay>& day() const { return m_day; }
    // What fills the button while neither hovered nor pressed.
    QColor resting_fill() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRect title_area(int height) const;
    int title_height() const;

    std::optional<app::CalendarDay> m_day;
    const ThemeColors* m_colors = nullptr;
    bool m_hovered = false;
};

inline constexpr int kCalendarDayWidth = 78;

// The fill of a block's days, one of eight tints in turn.
QColor block_tint(std::size_t row);

}  // namespace gui

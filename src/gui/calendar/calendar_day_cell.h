#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/calendar/calendar.h"
#include "gui/kit/theme.h"
#include "gui/runtime/dispatch.h"

namespace gui {

class EntryChip;

// What the grid should give the focus once the next state is drawn: the
// day the keyboard selected, or the entry the keyboard moved.
struct CalendarFocusHooks {
    std::function<void()> follow_selected_day;
    std::function<void(app::CalendarEntryRef)> follow_entry;
};

// One day of the month grid: the day's number (with its number of entries)
// over a chip for each entry that fits, and "+N more" for the rest. Painted
// by hand, since the fill changes with every month shown and a style sheet
// per cell would cost a parse each time.
//
// Keys: arrows move the selected day, Enter goes to the first entry, Insert
// adds a workout on the day and Home goes to today. A double click adds a
// workout too.
class CalendarDayCell final : public QWidget {
    Q_OBJECT

public:
    CalendarDayCell(Dispatch dispatch, CalendarFocusHooks hooks, QWidget* parent = nullptr);

    // Repaints only when the day or the theme changed.
    void show_day(const app::CalendarDay& day, const ThemeColors& colors);
    const std::optional<app::CalendarDay>& day() const { return m_day; }
    util::Date date() const { return m_day ? m_day->date : util::Date{}; }
    // What fills the cell while nothing is dragged over it.
    QColor resting_fill() const;

    // Shown while an entry is dragged over the cell.
    void set_drop_target(bool target);
    bool is_drop_target() const { return m_drop_target; }

    // The chips on show, in day order, and how many entries do not fit.
    std::vector<EntryChip*> shown_chips() const;
    std::size_t hidden_count() const { return m_hidden; }
    // Gives the focus to the chip `step` places after `chip`, if there is one.
    void focus_neighbour(const EntryChip* chip, int step);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void place_chips();
    void select_day_after(std::int64_t days);

    Dispatch m_dispatch;
    CalendarFocusHooks m_hooks;
    std::optional<app::CalendarDay> m_day;
    const ThemeColors* m_colors = nullptr;
    // Made as a day first needs them and kept for the months after.
    std::vector<EntryChip*> m_chips;
    std::size_t m_shown = 0;
    std::size_t m_hidden = 0;
    bool m_drop_target = false;
};

// The shown day cell under a point of `window`, given in global coordinates.
CalendarDayCell* day_cell_at(QWidget* window, QPoint global);

}  // namespace gui

#pragma once

#include <functional>
#include <optional>

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "app/calendar/calendar.h"
#include "gui/kit/theme.h"
#include "gui/runtime/dispatch.h"

namespace gui {

class CalendarDayCell;

// One entry of a day cell: the title, and for a workout its planned distance
// and time with its compliance mark, each line elided to the chip's width.
// Drag it onto another day to move the entry there; from the keyboard,
// Alt+arrows move it by a day or a week, Enter opens a workout for editing
// and Escape hands the focus back to the day.
class EntryChip final : public QWidget {
    Q_OBJECT

public:
    // `follow` is told which entry a key press moved, so the grid can give
    // the entry's new chip the focus once it is drawn.
    EntryChip(Dispatch dispatch, std::function<void(app::CalendarEntryRef)> follow, QWidget* parent = nullptr);

    void show_entry(const app::CalendarEntry& entry, const ThemeColors& colors);
    const std::optional<app::CalendarEntry>& entry() const { return m_entry; }
    // The height the chip needs for its lines.
    int needed_height() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void hover_drop_target(CalendarDayCell* cell);
    void end_drag();
    void open_workout();

    Dispatch m_dispatch;
    std::function<void(app::CalendarEntryRef)> m_follow;
    std::optional<app::CalendarEntry> m_entry;
    const ThemeColors* m_colors = nullptr;
    std::optional<QPoint> m_pressed_at;
    bool m_dragging = false;
    QPointer<CalendarDayCell> m_drop_target;
};

}  // namespace gui

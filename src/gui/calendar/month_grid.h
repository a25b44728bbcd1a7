#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <variant>

#include <QLabel>
#include <QWidget>

#include "app/calendar/calendar.h"
#include "gui/calendar/calendar_day_cell.h"
#include "gui/kit/theme.h"
#include "gui/runtime/dispatch.h"

namespace gui {

// The month as a grid: a header of weekdays, up to six week rows of day cells
// from Monday to Sunday, and an eighth column with each week's run volume.
// The cells are made once and show whichever month is drawn; those a month
// does not use are hidden.
class MonthGrid {
public:
    static constexpr std::size_t kMaxWeekRows = 6;
    static constexpr std::size_t kDaysPerWeek = 7;

    explicit MonthGrid(const Dispatch& dispatch);

    QWidget* widget() const { return m_widget; }
    void render(const app::CalendarMonth& month, const ThemeColors& colors);

private:
    struct SelectedDay {};
    using FocusRequest = std::variant<SelectedDay, app::CalendarEntryRef>;

    void give_focus(const FocusRequest& request);

    QWidget* m_widget;
    std::array<CalendarDayCell*, kMaxWeekRows * kDaysPerWeek> m_cells{};
    std::array<QLabel*, kMaxWeekRows> m_weeks{};
    // Set by a key press, taken by the next drawing.
    std::optional<FocusRequest> m_focus_request;
};

}  // namespace gui

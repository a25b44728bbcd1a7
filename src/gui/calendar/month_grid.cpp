/*
 * Lays out the month as a fixed grid of day cells under weekday headings, with the week's totals
 * in a last column. The widgets are made once, and render fills, shows or hides them for the month
 * it is given. Cells ask for focus through hooks that merely record a request; the next render
 * carries it out after the cells have their new days.
 */
#include "gui/calendar/month_grid.h"

#include <QGridLayout>

#include "gui/calendar/entry_chip.h"
#include "gui/kit/layout.h"
#include "gui/kit/pixel_font.h"
#include "gui/kit/render_helpers.h"

namespace gui {
namespace {

constexpr int kWeekColumn = static_cast<int>(MonthGrid::kDaysPerWeek);
constexpr int kWeekPixels = 11;
constexpr int kWeekWidth = 104;

QLabel* week_label() {
    QLabel* label = in_pixels(layout::plain_text({}), kWeekPixels);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(kWeekWidth);
    return label;
}

}  // namespace

MonthGrid::MonthGrid(const Dispatch& dispatch) : m_widget(new QWidget) {
    auto* grid = new QGridLayout(m_widget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    const char* headings[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "Week"};
    // Runs one past the seven days, so headings needs eight texts, the last for the totals.
    for (int column = 0; column <= kWeekColumn; ++column) {
        QLabel* heading = layout::plain_text(QString::fromLatin1(headings[column]));
        grid->addWidget(heading, 0, column, column == kWeekColumn ? Qt::AlignRight : Qt::Alignment());
        grid->setColumnStretch(column, column == kWeekColumn ? 0 : 1);
    }
    // The hooks hold this grid's address, so it must not move or go away while its cells can call
    // them. A later request replaces an earlier one.
    const CalendarFocusHooks hooks{
        .follow_selected_day = [this] { m_focus_request = SelectedDay{}; },
        .follow_entry = [this](app::CalendarEntryRef entry) { m_focus_request = entry; },
    };
    for (std::size_t cell = 0; cell < m_cells.size(); ++cell) {
        auto* day = new CalendarDayCell(dispatch, hooks);
        // Row 0 holds the headings, so cell 9 lands in row 2, column 2, under Wed.
        const int row = static_cast<int>(cell / kDaysPerWeek) + 1;
        grid->addWidget(day, row, static_cast<int>(cell % kDaysPerWeek));
        day->hide();
        m_cells[cell] = day;
    }
    for (std::size_t row = 0; row < m_weeks.size(); ++row) {
        m_weeks[row] = week_label();
        grid->addWidget(m_weeks[row], static_cast<int>(row) + 1, kWeekColumn);
    }
}

void MonthGrid::render(const app::CalendarMonth& month, const ThemeColors& colors) {
    for (std::size_t cell = 0; cell < m_cells.size(); ++cell) {
        // Unsigned, so it wraps to a huge number for a leading blank, which in_month rejects. With
        // two blanks, cell 2 shows day 0 and cell 0 stays hidden.
        const std::size_t day = cell - month.leading_blanks;
        const bool in_month = cell >= month.leading_blanks && day < month.days.size();
        if (in_month) m_cells[cell]->show_day(month.days[day], colors);
        // The dialog opens on the selected day.
        layout::focus_on_open(m_cells[cell], in_month && month.days[day].shade == app::DayShade::Selected);
        set_visible(m_cells[cell], in_month);
    }
    auto* grid = static_cast<QGridLayout*>(m_widget->layout());
    for (std::size_t row = 0; row < m_weeks.size(); ++row) {
        const bool shown = row < month.weeks.size();
        // The month's rows share the height; a row it does not use takes none.
        grid->setRowStretch(static_cast<int>(row) + 1, shown ? 1 : 0);
        if (shown) {
            const app::CalendarWeek& week = month.weeks[row];
            set_text(m_weeks[row], qt_text(week.planned + "\n" + week.done));
            const QString name = QStringLiteral("Week: ") + qt_text(week.planned + ", " + week.done);
            if (m_weeks[row]->accessibleName() != name) m_weeks[row]->setAccessibleName(name);
        }
        set_visible(m_weeks[row], shown);
    }
    if (m_focus_request) {
        // Done last, when the cells and chips show the new month, and then cleared so a later
        // render does not pull the focus back.
        give_focus(*m_focus_request);
        m_focus_request.reset();
    }
}

// An entry moved past the chips its new day has room for, or one whose day
// is not on show, leaves the focus with the selected day.
void MonthGrid::give_focus(const FocusRequest& request) {
    CalendarDayCell* selected = nullptr;
    for (CalendarDayCell* cell : m_cells) {
        // A hidden cell still holds its day from an earlier month, which may be shaded as
        // selected, so it must be passed over.
        if (cell->isHidden() || !cell->day()) continue;
        // Null for a SelectedDay request, which goes straight to the fallback. The entry may sit
        // in a cell after the selected one, so that cell is just remembered until the loop ends.
        if (const auto* entry = std::get_if<app::CalendarEntryRef>(&request))
            for (EntryChip* chip : cell->shown_chips())
                if (chip->entry() && chip->entry()->ref == *entry) return chip->setFocus(Qt::OtherFocusReason);
        if (cell->day()->shade == app::DayShade::Selected) selected = cell;
    }
    if (selected) selected->setFocus(Qt::OtherFocusReason);
}

}  // namespace gui

/*
 * Draws a day of the month grid and turns clicks and keys on it into messages. show_day stores the
 * day and hands its entries to child chips; place_chips then decides how many fit and keeps the
 * counts in m_shown and m_hidden, which painting and chip focus rely on. Input handlers do not
 * change the day themselves: they dispatch a message, and the new state comes back through
 * show_day.
 */
#include "gui/calendar/calendar_day_cell.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "gui/calendar/calendar_colors.h"
#include "gui/calendar/entry_chip.h"
#include "gui/calendar/calendar_keys.h"
#include "gui/kit/pixel_font.h"
#include "gui/kit/render_helpers.h"

namespace gui {
namespace {

constexpr int kPadding = 4;
constexpr int kChipSpacing = 2;
constexpr int kLabelPixels = 13;
constexpr int kMorePixels = 11;
// Seven days and the week's totals fit beside the agenda in the smallest
// window; the chips' texts end in "…" there.
constexpr int kMinimumWidth = 60;

int label_height(const QFont& base) { return QFontMetrics(font_in_pixels(base, kLabelPixels)).height() + 2; }
int more_height(const QFont& base) { return QFontMetrics(font_in_pixels(base, kMorePixels)).height(); }

}  // namespace

CalendarDayCell::CalendarDayCell(Dispatch dispatch, CalendarFocusHooks hooks, QWidget* parent)
    : QWidget(parent), m_dispatch(std::move(dispatch)), m_hooks(std::move(hooks)) {
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CalendarDayCell::show_day(const app::CalendarDay& day, const ThemeColors& colors) {
    // Only the selected day takes a Tab stop: Tab reaches the grid once and
    // the arrows move within it.
    setFocusPolicy(day.shade == app::DayShade::Selected ? Qt::StrongFocus : Qt::ClickFocus);
    // Themes are told apart by address and the pointer is kept for painting, so the colours must
    // stay at that address while the cell may paint.
    if (m_day == day && m_colors == &colors) return;
    m_day = day;
    m_colors = &colors;
    setAccessibleName(qt_text(day.accessible_name));
    setToolTip(accessibleName());
    // Chips are added but not taken away: a day with one entry after a day with three leaves two
    // spare chips for place_chips to hide. As children of the cell they are deleted with it.
    while (m_chips.size() < day.entries.size())
        m_chips.push_back(new EntryChip(m_dispatch, m_hooks.follow_entry, this));
    for (std::size_t i = 0; i < day.entries.size(); ++i) m_chips[i]->show_entry(day.entries[i], colors);
    // Needs the entries already in their chips, since a chip's height depends on its entry.
    place_chips();
    update();
}

QColor CalendarDayCell::resting_fill() const {
    return m_day && m_colors ? day_fill(*m_day, *m_colors) : QColor(Qt::transparent);
}

void CalendarDayCell::set_drop_target(bool target) {
    if (m_drop_target == target) return;
    m_drop_target = target;
    update();
}

std::vector<EntryChip*> CalendarDayCell::shown_chips() const {
    return {m_chips.begin(), m_chips.begin() + static_cast<std::ptrdiff_t>(m_shown)};
}

void CalendarDayCell::focus_neighbour(const EntryChip* chip, int step) {
    const auto found = std::find(m_chips.begin(), m_chips.begin() + static_cast<std::ptrdiff_t>(m_shown), chip);
    // With three chips shown, a step of 1 from the last gives 3, which is out of range, so the
    // focus stays put rather than wrapping round.
    const std::ptrdiff_t at = (found - m_chips.begin()) + step;
    if (at >= 0 && at < static_cast<std::ptrdiff_t>(m_shown)) m_chips[static_cast<std::size_t>(at)]->setFocus();
}

// The font of 11, the two text lines and the 4 repeat a workout chip's text size, line count and
// vertical padding from entry_chip.cpp, so the two must change together.
QSize CalendarDayCell::minimumSizeHint() const {
    // Room for the number, one workout chip and the "+N more" line.
    return {kMinimumWidth, label_height(font()) + 2 * QFontMetrics(font_in_pixels(font(), 11)).height() + 4 +
                               kChipSpacing + more_height(font()) + 2 * kPadding};
}

QSize CalendarDayCell::sizeHint() const { return minimumSizeHint() + QSize(40, 40); }

// Chips go down the cell while they fit. When some entries do not, the last
// line says how many more there are; the agenda lists them all.
void CalendarDayCell::place_chips() {
    const std::size_t listed = m_day ? m_day->entries.size() : 0;
    const std::size_t total = m_day ? m_day->entry_count : 0;
    const int top = kPadding + label_height(font());
    const int bottom = height() - kPadding;
    const int width = this->width() - 2 * kPadding;
    // Tests whether the first count chips, with reserve pixels under them, end above the bottom
    // padding. The spacing after the last chip is taken off again.
    const auto fits = [&](std::size_t count, int reserve) {
        int y = top;
        for (std::size_t i = 0; i < count; ++i) y += m_chips[i]->needed_height() + kChipSpacing;
        return y - kChipSpacing + reserve <= bottom;
    };
    std::size_t shown = listed;
    // The "+N more" line takes room itself, so the chips are counted again once it must appear.
    // With a top of 22, a bottom of 96, chips of 30 and a reserve of 16, three chips end at 116
    // and fail; one needs 68 with the reserve, two would need 100. So one is shown and two are
    // hidden.
    if (total > listed || !fits(listed, 0)) {
        shown = 0;
        while (shown < listed && fits(shown + 1, more_height(font()) + kChipSpacing)) ++shown;
    }
    int y = top;
    // Runs over the spare chips too, so those left from a fuller day are hidden.
    for (std::size_t i = 0; i < m_chips.size(); ++i) {
        EntryChip* chip = m_chips[i];
        if (i < shown) {
            chip->setGeometry(kPadding, y, width, chip->needed_height());
            y += chip->needed_height() + kChipSpacing;
        }
        set_visible(chip, i < shown);
    }
    m_shown = shown;
    m_hidden = total - shown;
}

void CalendarDayCell::resizeEvent(QResizeEvent* event) {
    place_chips();
    QWidget::resizeEvent(event);
}

void CalendarDayCell::paintEvent(QPaintEvent*) {
    if (!m_day || !m_colors) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in from the edge, so a one pixel line covers whole pixels instead of blurring
    // over two.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(area, 3, 3);
    painter.fillPath(outline, m_drop_target ? m_colors->background_stronger : resting_fill());
    if (m_drop_target) {
        painter.setPen(QPen(m_colors->primary, 2, Qt::DashLine));
        painter.drawPath(outline);
    } else if (hasFocus()) {
        // One pixel further in, as a two pixel pen spreads a pixel to either side of its path and
        // the widget would clip it.
        painter.setPen(QPen(m_colors->primary, 2));
        painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 3, 3);
    } else {
        // Every day has an edge, so the grid reads as one even where days
        // are empty.
        painter.setPen(
            QPen(m_day->shade == app::DayShade::Selected ? m_colors->primary : m_colors->background_strong, 1));
        painter.drawPath(outline);
    }

    const QFont label_font = font_in_pixels(font(), kLabelPixels);
    const QFontMetrics label_metrics(label_font);
    painter.setFont(label_font);
    const QString label = qt_text(m_day->label);
    QRect label_rect(kPadding + 2, kPadding, label_metrics.horizontalAdvance(label) + 8, label_height(font()));
    if (m_day->is_today) {
        // Today's number sits on a pill of the primary colour, which stands
        // out on every fill and in both themes.
        QPainterPath pill;
        pill.addRoundedRect(QRectF(label_rect).adjusted(-2, 0, 0, 0), label_rect.height() / 2.0,
                            label_rect.height() / 2.0);
        painter.fillPath(pill, m_colors->primary);
        painter.setPen(m_colors->primary_text);
    } else {
        painter.setPen(m_colors->text);
    }
    painter.drawText(label_rect, Qt::AlignCenter, label);

    if (m_hidden > 0) {
        painter.setFont(font_in_pixels(font(), kMorePixels));
        painter.setPen(m_colors->text);
        const int line = more_height(font());
        painter.drawText(QRect(kPadding + 2, height() - kPadding - line, width() - 2 * kPadding, line),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("+%1 more").arg(m_hidden));
    }
}

void CalendarDayCell::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_day) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    m_dispatch(msg::CalendarDaySelected{m_day->date});
}

void CalendarDayCell::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_day) return QWidget::mouseDoubleClickEvent(event);
    // The first press of the double click has already dispatched the selection of this day.
    m_dispatch(msg::CalendarAddWorkoutOn{m_day->date});
}

void CalendarDayCell::select_day_after(std::int64_t days) {
    // add_days may give no date, and then nothing is dispatched. The focus request goes in before
    // the message, so it is waiting for whichever render follows.
    if (const std::optional<util::Date> day = util::add_days(m_day->date, days)) {
        m_hooks.follow_selected_day();
        m_dispatch(msg::CalendarDaySelected{*day});
    }
}

void CalendarDayCell::keyPressEvent(QKeyEvent* event) {
    // Number pad keys carry KeypadModifier, so it is ignored; other modifiers send the key on to
    // the parent.
    if (!m_day || (event->modifiers() & ~Qt::KeypadModifier)) return QWidget::keyPressEvent(event);
    if (const auto step = arrow_days(event->key())) return select_day_after(*step);
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_shown > 0) m_chips.front()->setFocus(Qt::OtherFocusReason);
            return;
        case Qt::Key_Space: m_dispatch(msg::CalendarDaySelected{m_day->date}); return;
        case Qt::Key_Insert: m_dispatch(msg::CalendarAddWorkoutOn{m_day->date}); return;
        case Qt::Key_Home:
            m_hooks.follow_selected_day();
            m_dispatch(msg::CalendarShowToday{});
            return;
        default: QWidget::keyPressEvent(event);
    }
}

CalendarDayCell* day_cell_at(QWidget* window, QPoint global) {
    // childAt gives the innermost widget, which may be a chip, so the walk up through the parents
    // finds the day that holds it.
    for (QWidget* under = window->childAt(window->mapFromGlobal(global)); under; under = under->parentWidget())
        if (auto* cell = qobject_cast<CalendarDayCell*>(under)) return cell;
    return nullptr;
}

}  // namespace gui

/*
 * Paints a calendar entry as a small chip and handles clicking, dragging and moving it by
 * keyboard. A left press only records its position; moving far enough turns it into a drag, and
 * the release decides between selecting the day and dropping the entry. During a drag the chip
 * marks the day cell under the pointer through hover_drop_target, and end_drag clears that state
 * again. Moves go out as messages, each after a call to m_follow, so that the focus can go to the
 * entry's new place.
 */
#include "gui/calendar/entry_chip.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "calculators/progress_text.h"
#include "gui/calendar/calendar_colors.h"
#include "gui/calendar/calendar_day_cell.h"
#include "gui/calendar/calendar_keys.h"
#include "gui/kit/compliance_badge.h"
#include "gui/kit/pixel_font.h"
#include "gui/kit/render_helpers.h"

namespace gui {
namespace {

constexpr int kTextPixels = 11;
constexpr int kPaddingX = 6;
constexpr int kPaddingY = 2;
constexpr int kAccentWidth = 3;

// Alt+arrows move an entry by a day or a week; nothing for other keys.
std::optional<std::int64_t> shift_of(const QKeyEvent& event) {
    // Alt must be the sole modifier apart from the number pad's, so Alt+Shift+Left moves nothing.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return std::nullopt;
    return arrow_days(event.key());
}

}  // namespace

EntryChip::EntryChip(Dispatch dispatch, std::function<void(app::CalendarEntryRef)> follow, QWidget* parent)
    : QWidget(parent), m_dispatch(std::move(dispatch)), m_follow(std::move(follow)) {
    // Reached from its day with Enter rather than one Tab stop per entry.
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::OpenHandCursor);
    // Set on the widget itself so that needed_height and paintEvent measure with the same font.
    setFont(font_in_pixels(font(), kTextPixels));
}

void EntryChip::show_entry(const app::CalendarEntry& entry, const ThemeColors& colors) {
    if (m_entry == entry && m_colors == &colors) return;
    m_entry = entry;
    m_colors = &colors;
    setAccessibleName(qt_text(entry.accessible_name));
    setToolTip(accessibleName());
    update();
}

int EntryChip::needed_height() const {
    // With a line height of 13, a workout needs 2 * 13 + 4 = 30 pixels and a competition 17. An
    // empty chip counts as one line.
    const int lines = m_entry && !m_entry->ref.competition ? 2 : 1;
    return lines * fontMetrics().height() + 2 * kPaddingY;
}

void EntryChip::paintEvent(QPaintEvent*) {
    if (!m_entry || !m_colors) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    QColor fill = m_colors->background_base;
    if (m_dragging) fill = m_colors->background_stronger;
    painter.fillPath(shape, fill);
    // A competition's accent is the theme's primary colour, a workout's a
    // neutral one, so the two kinds part at a glance.
    painter.fillRect(QRect(1, 2, kAccentWidth, height() - 4),
                     m_entry->ref.competition ? m_colors->primary : m_colors->background_strongest);
    if (hasFocus()) {
        painter.setPen(QPen(m_colors->primary, 2));
        painter.drawPath(shape);
    }

    const QFontMetrics metrics = fontMetrics();
    const int left = kPaddingX + kAccentWidth;
    // In a chip 52 wide the text starts at 9 and has 52 - 9 - 6 = 37 pixels.
    int text_width = width() - left - kPaddingX;
    painter.setPen(m_colors->text);
    painter.drawText(QRect(left, kPaddingY, text_width, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(qt_text(m_entry->chip_title), Qt::ElideRight, text_width));
    if (m_entry->ref.competition) return;

    const QRect second(left, kPaddingY + metrics.height(), text_width, metrics.height());
    if (m_entry->compliance.mark != calculators::ComplianceMark::None) {
        // The symbol alone: a day is narrow, and the tooltip and the
        // accessible name spell the mark out.
        const QString mark = QString::fromUtf8(calculators::compliance_symbol(m_entry->compliance.mark));
        // At least as wide as the line is high, so a narrow symbol does not get a sliver of a
        // badge.
        const int mark_width = std::max(metrics.horizontalAdvance(mark) + 6, metrics.height());
        // QRect::right() is the last pixel inside, hence the + 1. With a left of 9, a width of 37
        // and a mark of 13, the badge covers 33 to 45, and the detail text keeps 37 - 13 - 4 = 20
        // pixels.
        const QRect badge(second.right() - mark_width + 1, second.top() + 1, mark_width, second.height() - 2);
        QPainterPath badge_shape;
        badge_shape.addRoundedRect(QRectF(badge), 3, 3);
        painter.fillPath(badge_shape, compliance_fill(m_entry->compliance.mark));
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, mark);
        painter.setPen(m_colors->text);
        text_width -= mark_width + 4;
    }
    painter.drawText(QRect(second.left(), second.top(), text_width, second.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(qt_text(m_entry->chip_detail), Qt::ElideRight, text_width));
}

void EntryChip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_entry) return QWidget::mousePressEvent(event);
    m_pressed_at = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
}

// The chip keeps the mouse from press to release, so it follows the whole
// drag itself; no drag-and-drop session is needed inside one window.
void EntryChip::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed_at || !(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    if (!m_dragging) {
        // Below the threshold it is still a click: with a distance of 10, moving 6 across and 3
        // down counts as 9. Once a drag has begun, coming back near the start does not undo it.
        if ((event->position().toPoint() - *m_pressed_at).manhattanLength() < QApplication::startDragDistance()) return;
        m_dragging = true;
        setCursor(Qt::ClosedHandCursor);
        update();
    }
    hover_drop_target(day_cell_at(window(), event->globalPosition().toPoint()));
}

void EntryChip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed_at || !m_entry) return QWidget::mouseReleaseEvent(event);
    // Both are copied first because end_drag clears them.
    const bool dragged = m_dragging;
    const QPointer<CalendarDayCell> target = m_drop_target;
    end_drag();
    if (!dragged)
        m_dispatch(msg::CalendarDaySelected{m_entry->date});
    else if (target) {
        // A drag let go with no target, such as over the entry's own day, dispatches nothing.
        m_follow(m_entry->ref);
        m_dispatch(msg::CalendarEntryDropped{m_entry->ref, target->date()});
    }
}

void EntryChip::mouseDoubleClickEvent(QMouseEvent* event) {
    // The press and release before this have already selected the day. The release that follows
    // finds m_pressed_at empty and does not select it again.
    if (event->button() == Qt::LeftButton) open_workout();
}

void EntryChip::keyPressEvent(QKeyEvent* event) {
    if (!m_entry) return QWidget::keyPressEvent(event);
    // Tested before the modifier check below, which would pass Alt+arrows on to the parent.
    if (const auto days = shift_of(*event)) {
        m_follow(m_entry->ref);
        m_dispatch(msg::CalendarEntryShifted{m_entry->ref, *days});
        return;
    }
    if (event->modifiers() & ~Qt::KeypadModifier) return QWidget::keyPressEvent(event);
    switch (event->key()) {
        case Qt::Key_Escape:
            // Cancelling also forgets the press, so further moves and the release of the still
            // held button do nothing.
            if (m_dragging)
                end_drag();
            else if (parentWidget())
                parentWidget()->setFocus(Qt::OtherFocusReason);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter: open_workout(); return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (auto* cell = qobject_cast<CalendarDayCell*>(parentWidget()))
                cell->focus_neighbour(this, event->key() == Qt::Key_Down ? 1 : -1);
            return;
        // QWidget ignores the key, so it goes on to the day cell: plain Left and Right move the
        // selected day from here, and Insert and Home work as on the cell.
        default: QWidget::keyPressEvent(event);
    }
}

void EntryChip::hover_drop_target(CalendarDayCell* cell) {
    // The entry's own day is no target: dropping there changes nothing.
    if (cell && m_entry && cell->date() == m_entry->date) cell = nullptr;
    // Mouse moves within one cell end here. The old target is unmarked before the new one is
    // marked, so this chip has at most one cell marked.
    if (cell == m_drop_target) return;
    if (m_drop_target) m_drop_target->set_drop_target(false);
    m_drop_target = cell;
    if (cell) cell->set_drop_target(true);
}

void EntryChip::end_drag() {
    hover_drop_target(nullptr);
    m_pressed_at.reset();
    // A plain click ends here with only the press to forget.
    if (!m_dragging) return;
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    update();
}

// Competitions are edited in their own dialog; Enter on one does nothing.
void EntryChip::open_workout() {
    if (m_entry && !m_entry->ref.competition) m_dispatch(msg::CalendarEditWorkout{m_entry->ref.index});
}

}  // namespace gui

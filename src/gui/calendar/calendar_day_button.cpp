/*
 * Draws one day of the calendar as a button with a label and a wrapped title. show_day stores the
 * day and the theme, then asks for a new layout and a repaint; until it has been called, nothing
 * is painted. sizeHint and paintEvent both take the title's height from title_height, so the space
 * asked for and the space drawn in agree. Hover is tracked by the enter and leave events, while
 * the pressed state comes from the base class.
 */
#include "gui/calendar/calendar_day_button.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "gui/kit/render_helpers.h"

namespace gui {
namespace {

constexpr int kPaddingX = 10;
constexpr int kPaddingY = 5;
constexpr int kLineSpacing = 2;
constexpr int kLabelPixels = 14;
constexpr int kTitlePixels = 11;
constexpr int kMaxTitleLines = 3;

QFont font_at(const QFont& base, int pixels) {
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

// Breaks between words, and inside a word too long for the cell.
QTextOption wrapping() {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Lays the text out without drawing it and adds up the line heights. It uses the same wrapping
// options as paintEvent, so the lines break alike in both.
int wrapped_height(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    layout.setTextOption(wrapping());
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the next createLine, because it decides where this line
        // ends and the next begins.
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    // Rounded up so that a fraction of a pixel is not cut off: 38.2 becomes 39.
    return static_cast<int>(std::ceil(height));
}

}  // namespace

QColor block_tint(std::size_t row) {
    static const std::array<QColor, app::kBlockTintCount> kTints{
        QColor::fromRgbF(0.88f, 0.79f, 0.80f, 0.12f), QColor::fromRgbF(0.88f, 0.84f, 0.76f, 0.12f),
        QColor::fromRgbF(0.84f, 0.89f, 0.78f, 0.12f), QColor::fromRgbF(0.78f, 0.89f, 0.84f, 0.12f),
        QColor::fromRgbF(0.76f, 0.85f, 0.90f, 0.12f), QColor::fromRgbF(0.80f, 0.81f, 0.90f, 0.12f),
        QColor::fromRgbF(0.86f, 0.79f, 0.90f, 0.12f), QColor::fromRgbF(0.90f, 0.79f, 0.86f, 0.12f),
    };
    // Rows beyond the last tint start again from the first. The low alpha lets the window
    // background show through.
    return kTints[row % kTints.size()];
}

CalendarDayButton::CalendarDayButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedWidth(kCalendarDayWidth);
    // A week's days share the height of the one with the longest title.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void CalendarDayButton::show_day(const app::CalendarDay& day, const ThemeColors& colors) {
    // The theme is compared by address and kept as a pointer for painting, so it must outlive its
    // use here, and a change of theme is noticed only when another object is passed.
    if (m_day == day && m_colors == &colors) return;
    m_day = day;
    m_colors = &colors;
    const QString title = qt_text(day.first_title);
    setAccessibleName(
        qt_text(util::format_iso_date(day.date)) +
        (title.isEmpty() ? QString() : QStringLiteral(", ") + qt_text(day.label) + QStringLiteral(": ") + title));
    setToolTip(title);
    // The new title may wrap to a different number of lines, which changes the size hint; update
    // alone would only repaint.
    updateGeometry();
    update();
}

QColor CalendarDayButton::resting_fill() const {
    if (!m_day || !m_colors) return Qt::transparent;
    switch (m_day->shade) {
        case app::DayShade::Selected: return m_colors->background_strong;
        case app::DayShade::BlockTint: return block_tint(m_day->tint_row);
        case app::DayShade::Weak: return m_colors->background_weak;
        case app::DayShade::None: break;
    }
    return Qt::transparent;
}

QSize CalendarDayButton::sizeHint() const {
    const QFontMetrics label(font_at(font(), kLabelPixels));
    // With a label 17 pixels high and a title of 13, the height is 5 + 17 + 2 + 13 + 5 = 42.
    return {kCalendarDayWidth, kPaddingY + label.height() + kLineSpacing + title_height() + kPaddingY};
}

QRect CalendarDayButton::title_area(int height) const {
    return QRect(kPaddingX, 0, kCalendarDayWidth - 2 * kPaddingX, height);
}

// The title wraps within the narrow cell, at most three lines of it; an
// empty day keeps room for one, so every week row has the same rhythm.
int CalendarDayButton::title_height() const {
    const QFontMetrics metrics(font_at(font(), kTitlePixels));
    const QString title = m_day ? qt_text(m_day->first_title) : QString();
    // Only the width of the area is needed here, so the height passed in does not matter.
    const int wrapped = wrapped_height(title, font_at(font(), kTitlePixels), title_area(0).width());
    return std::clamp(wrapped, metrics.height(), kMaxTitleLines * metrics.height());
}

void CalendarDayButton::paintEvent(QPaintEvent*) {
    if (!m_day || !m_colors) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel border on whole pixels and keeps it inside the
    // widget.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = resting_fill();
    // Pressed wins over hovered, and both win over the day's shade. A selected day already rests
    // on background_strong, so hovering does not change its fill.
    if (isDown())
        fill = m_colors->background_stronger;
    else if (m_hovered)
        fill = m_colors->background_strong;
    QPainterPath outline;
    outline.addRoundedRect(area, 2, 2);
    painter.fillPath(outline, fill);
    if (m_day->is_today) {
        QColor border = m_colors->background_base_text;
        border.setAlphaF(border.alphaF() * 0.6f);
        painter.setPen(QPen(border, 1));
        painter.drawPath(outline);
    }
    if (hasFocus()) {
        // The focus ring lies two pixels further in, so it does not cover the border that marks
        // today.
        painter.setPen(QPen(m_colors->primary, 1, Qt::DotLine));
        painter.drawRoundedRect(area.adjusted(2, 2, -2, -2), 2, 2);
    }

    painter.setPen(m_colors->text);
    const QFont label_font = font_at(font(), kLabelPixels);
    const QFont title_font = font_at(font(), kTitlePixels);
    const int text_width = width() - 2 * kPaddingX;
    const int label_height = QFontMetrics(label_font).height();
    painter.setFont(label_font);
    painter.drawText(QRect(kPaddingX, kPaddingY, text_width, label_height), Qt::AlignLeft | Qt::AlignVCenter,
                     qt_text(m_day->label));
    painter.setFont(title_font);
    // Set only now, so that it limits the title and not the fill, border or focus ring. It keeps a
    // title that is too long out of the bottom padding.
    painter.setClipRect(rect().adjusted(0, 0, 0, -kPaddingY));
    // The title starts below the label: with a label 17 pixels high, at 5 + 17 + 2 = 24.
    painter.drawText(QRectF(title_area(title_height()).translated(0, kPaddingY + label_height + kLineSpacing)),
                     qt_text(m_day->first_title), wrapping());
}

void CalendarDayButton::enterEvent(QEnterEvent* event) {
    // Qt does not repaint for this flag by itself, so both handlers call update before passing the
    // event on.
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CalendarDayButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace gui

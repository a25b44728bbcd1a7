/*
 * Shows one workout as a title line and a notes line, and reports clicks and typing as messages.
 * The constructor builds the fields once; render() then stores the row and brings the fields up to
 * date with it. The handlers read the workout from the stored row at the moment they fire, so a
 * message names the right workout only after a render. Nothing here changes the plan: edits leave
 * through m_dispatch, and what the fields show comes back with the next render.
 */
#include "gui/main_window/plan_table/workout_row.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/plan_table/workout_row_text.h"
#include "gui/kit/compliance_badge.h"
#include "gui/kit/date_popup.h"
#include "gui/main_window/plan_table/quiet_wheel.h"
#include "gui/main_window/plan_table/table_icons.h"
#include "gui/main_window/plan_table/table_label.h"
#include "gui/kit/render_helpers.h"
#include "model/enum_info.h"

namespace gui::plan_table {
namespace {

// Workouts line up under their block header.
constexpr int kIndent = 32;

// The pick list's order, not the declaration order.
constexpr model::SessionSlot kSlotOrder[] = {model::SessionSlot::Any, model::SessionSlot::Am, model::SessionSlot::Pm};

// The children are made without a parent; adding them to this layout gives them to the new widget,
// which then owns them.
QWidget* line(const std::vector<QWidget*>& children, int spacing) {
    auto* widget = new QWidget;
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    for (QWidget* child : children) row->addWidget(child, 0, Qt::AlignVCenter);
    // Takes the spare width, so the children stay together at the left.
    row->addStretch(1);
    return widget;
}

QString kind_tooltip(model::WorkoutKind kind) {
    return QStringLiteral("%1 workout").arg(qt_text(std::string(model::display_text(kind))));
}

}  // namespace

WorkoutRow::WorkoutRow(Dispatch dispatch, QWidget* parent) : RowWidget(parent), m_dispatch(std::move(dispatch)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kIndent, 2, 8, 2);
    column->setSpacing(2);
    column->addWidget(build_title_line());
    column->addWidget(build_notes_line());
    // Spare height goes below the lines, so they stay at the top of a row that is taller than they
    // need.
    column->addStretch(1);
}

// Only builds the fields and connects them; the texts, icons and visibility that depend on the
// workout are left to render().
QWidget* WorkoutRow::build_title_line() {
    m_title = new TableLabel;
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    // The title gives way first, so the distances and buttons keep their room
    // in a window of the minimum width.
    m_title->allow_eliding();
    m_date_button = icon_button(QStringLiteral("Change Date"));
    // The callbacks look up m_row when called rather than keeping a workout from now, because no
    // row has been stored yet while the constructor runs.
    m_date_popup = new DatePopup(
        m_date_button, [this] { m_dispatch(msg::CancelWorkoutDatePicker{m_row.workout}); },
        [this](util::Date day) {
            m_dispatch(msg::SubmitWorkoutDate{m_row.workout, day});
        });
    m_date = new TableLabel;
    m_slot = new QuietWheel<QComboBox>;
    // Each item carries its enum value as data, so the list's order is free to differ from the
    // enum's. Both the handler below and render() go by the data, never by the position.
    for (const model::SessionSlot slot : kSlotOrder)
        m_slot->addItem(qt_text(std::string(model::display_text(slot))), static_cast<int>(slot));
    // An empty widget that render() shows exactly when the slot list is hidden, for a workout
    // without a date.
    m_no_slot = new QWidget;
    m_kind = new QLabel;
    m_distance = new TableLabel;
    m_compliance = new ComplianceBadge;
    m_edit = icon_button(QStringLiteral("Edit Workout"));
    m_delete = icon_button(QStringLiteral("Delete Workout"));

    connect(m_date_button, &QToolButton::clicked, this,
            [this] { m_dispatch(msg::ShowWorkoutDatePicker{m_row.workout}); });
    // activated comes only from the user's choice, not from render() setting the index, so a
    // render cannot send a message back.
    connect(m_slot, &QComboBox::activated, this, [this](int index) {
        const auto slot = static_cast<model::SessionSlot>(m_slot->itemData(index).toInt());
        m_dispatch(msg::WorkoutSessionSlotChanged{m_row.workout, slot});
    });
    connect(m_edit, &QToolButton::clicked, this, [this] { m_dispatch(msg::EditWorkout{m_row.workout}); });
    connect(m_delete, &QToolButton::clicked, this, [this] { m_dispatch(msg::DeleteWorkout{m_row.workout}); });
    // Tight, so the whole line fits a window of the minimum width.
    return line({m_title, m_date_button, m_date, m_slot, m_no_slot, m_kind, m_distance, m_compliance, m_edit, m_delete},
                3);
}

QWidget* WorkoutRow::build_notes_line() {
    m_notes = new QLineEdit;
    m_notes->setPlaceholderText(QStringLiteral("Notes"));
    m_notes->setTextMargins(5, 0, 5, 0);
    m_notes->setMinimumWidth(300);
    // textEdited, not textChanged: only the user's typing is a change.
    connect(m_notes, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_dispatch(msg::WorkoutNotesChanged{m_row.workout, text.toStdString()});
    });
    // The heart rate shares the notes' line, so a workout takes the same
    // height with it or without it.
    auto* notes_line = line({new TableLabel(QStringLiteral("Notes:")), m_notes, build_heart_rate_line()}, 5);
    // The cast holds because line() gives its widget a QHBoxLayout. The stretch that line() adds
    // at the end has factor 1 as well, so the notes field shares the spare width with it.
    static_cast<QHBoxLayout*>(notes_line->layout())->setStretchFactor(m_notes, 1);
    return notes_line;
}

// The label and its field sit in a widget of their own, so render() can show or hide both at once.
QWidget* WorkoutRow::build_heart_rate_line() {
    m_heart_rate = new QLineEdit;
    m_heart_rate->setPlaceholderText(QStringLiteral("e.g. 145"));
    m_heart_rate->setFixedWidth(64);
    m_heart_rate->setTextMargins(5, 0, 5, 0);
    connect(m_heart_rate, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The text goes out as typed, without a check or conversion to a number: "14a" is sent as
        // it is.
        m_dispatch(msg::WorkoutAvgHeartRateChanged{m_row.workout, text.toStdString()});
    });
    m_heart_rate_line = line({new TableLabel(QStringLiteral("Avg Heart Rate (bpm):")), m_heart_rate}, 5);
    return m_heart_rate_line;
}

void WorkoutRow::render(const app::PlanTableRow& row) {
    // Stored before anything else, since the message handlers and paintEvent() read this copy long
    // after the argument is gone.
    m_row = row;
    const model::Workout& workout = row.workout_value();
    set_text(m_title, QStringLiteral("%1 / %2").arg(qt_text(std::string(model::display_text(workout.m_type))),
                                                    qt_text(std::string(model::display_text(workout.m_goal)))));
    const auto& date = workout.m_planned_date;
    set_text(m_date, date ? qt_text(util::format_iso_date(*date)) : QString());
    set_visible(m_slot, date.has_value());
    set_visible(m_no_slot, !date.has_value());
    // Looked up by the enum value stored with the items; a value missing from the list gives -1,
    // which leaves the list with nothing chosen.
    const int slot_index = m_slot->findData(static_cast<int>(workout.m_session_slot));
    if (m_slot->currentIndex() != slot_index) {
        const QSignalBlocker blocker(m_slot);
        m_slot->setCurrentIndex(slot_index);
    }
    // Without a planned date the popup is given today. Whether it is open comes from the row, so
    // the button only asks for it with a message.
    m_date_popup->render(date ? *date : from_qdate(QDate::currentDate()), row.date_picker_open);

    // Every render: the theme may have changed since the last.
    show_icon(m_date_button, themed_icon(TableIcon::Calendar));
    show_icon(m_edit, themed_icon(TableIcon::Edit));
    show_icon(m_delete, themed_icon(TableIcon::Trash));
    // A regular workout has no icon; the empty tooltip and null pixmap then clear what an earlier
    // render left when the workout had another kind.
    const auto kind = kind_icon(workout.m_kind);
    const QString kind_tip = kind ? kind_tooltip(workout.m_kind) : QString();
    if (m_kind->toolTip() != kind_tip) m_kind->setToolTip(kind_tip);
    show_picture(m_kind, kind ? themed_icon(*kind) : QPixmap());

    const auto distance = app::workout_distance_text(workout);
    set_text(m_distance, distance ? qt_text(*distance) : QString());
    // A very long run is drawn in the danger colour, which the palette keeps
    // as its bright text.
    const bool warn = distance && app::is_very_long_run(workout);
    // A palette role rather than a fixed colour, because TableLabel looks the role up when it
    // paints and so follows the theme.
    const QPalette::ColorRole colour = warn ? QPalette::BrightText : QPalette::WindowText;
    if (m_distance->foregroundRole() != colour) m_distance->setForegroundRole(colour);

    m_compliance->show_compliance(row.compliance);
    // The description also serves as the memory of what the last render marked, as m_row has
    // already been overwritten. Only a change asks for a repaint, which paintEvent() needs to draw
    // or drop the mark.
    const QString found = row.found ? QStringLiteral("Current find match") : QString();
    if (m_title->accessibleDescription() != found) {
        m_title->setAccessibleDescription(found);
        update();
    }

    // Typing comes back through a render with the same text; skipping the write then leaves the
    // cursor and selection where the user has them.
    const QString notes = qt_text(workout.m_notes);
    if (m_notes->text() != notes) {
        set_text(m_notes, notes);
        // Notes nobody is typing in show where they begin, not their end.
        if (!m_notes->hasFocus()) m_notes->setCursorPosition(0);
    }
    set_visible(m_heart_rate_line, row.heart_rate_row);
    // Filled even while the line is hidden, so it is right as soon as it is shown. A workout
    // without a heart rate empties the field.
    set_text(m_heart_rate, workout.m_avg_heart_rate ? QString::number(*workout.m_avg_heart_rate) : QString());
}

void WorkoutRow::paintEvent(QPaintEvent* event) {
    RowWidget::paintEvent(event);
    if (!m_row.found) return;
    QPainter painter(this);
    // Drawn in the left margin, clear of the fields: it starts at 32 - 12 = 20 and is 4 pixels
    // wide, while the fields start at 32. In a row 60 pixels high it is 56 high, with 2 left free
    // above and below.
    painter.fillRect(QRect(kIndent - 12, 2, 4, height() - 4), palette().color(QPalette::Highlight));
}

}  // namespace gui::plan_table

/*
 * Builds and draws the table row of one activity: the planned figures as labels, then input boxes
 * for what was actually done. render stores the row in m_row and fills the widgets from it. An
 * edit changes no data here; it sends a message with the workout and activity taken from m_row, so
 * a row has to be rendered before its edits mean anything. Times and paces are split by
 * clock_parts for display, and an edited part is put back among the stored ones to send the full
 * text.
 */
#include "gui/main_window/plan_table/activity_row.h"

#include <fmt/format.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "calculators/duration_text.h"
#include "gui/kit/layout.h"
#include "gui/main_window/plan_table/field_strip.h"
#include "gui/main_window/plan_table/quiet_wheel.h"
#include "gui/main_window/plan_table/table_icons.h"
#include "gui/main_window/plan_table/table_label.h"
#include "gui/kit/render_helpers.h"
#include "util/text.h"

namespace gui::plan_table {
namespace {

constexpr int kIndent = 32;
constexpr int kSymbolPixels = 16;
// Two digits without step arrows: the arrow keys and the wheel still step
// them, and the row fits a window of the minimum width.
constexpr int kClockInputWidth = 36;

// A fixed-width cell around one widget.
QWidget* cell(QWidget* child, int width, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* widget = new QWidget;
    widget->setFixedWidth(width);
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    // Given an alignment, the child keeps its own size and sits at that side of the cell instead
    // of being stretched across it.
    row->addWidget(child, 1, alignment);
    return widget;
}

// A row without a distance hides its "reps x distance @ pace" fields but
// keeps their room, so the columns of all rows line up.
QWidget* keeping_room_when_hidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

// Minutes and seconds written as on a clock: 12:08, not 12:8.
class ClockPartBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // At least two places, base 10, filled with zeros: 8 is shown as "08", 12 as "12". Only the
    // text differs; the box's value remains a plain number.
    QString textFromValue(int value) const override { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }
};

// Digits need no shaping: they have no ligatures and, being all one width, no
// kerning. Skipping it spares the shaper a run on every paint of every field,
// a box painting its text anew each time; the glyphs drawn stay the same.
template <class Field>
Field* without_shaping(Field* field) {
    QFont font = field->font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    field->setFont(font);
    return field;
}

// Box picks the plain or the zero-padded kind. Both come back as QSpinBox, so that hours and
// minutes can sit in one array, as in m_time. Values run from 0 to maximum, both included.
template <class Box = QSpinBox>
QSpinBox* number_input(int maximum, int width) {
    auto* input = without_shaping(new QuietWheel<Box>);
    input->setRange(0, maximum);
    input->setFixedWidth(width);
    input->setButtonSymbols(QAbstractSpinBox::NoButtons);
    input->setAlignment(Qt::AlignCenter);
    return input;
}

// Shows a stored value without reporting it as an edit. setValue emits valueChanged just as typing
// does, so without the blocker a render would send messages. Clamping happens in 64 bits, before
// the cast, so a large number cannot wrap: 120 hours in a box up to 99 shows 99. The stored 120 is
// untouched, and editing the minutes still sends 120 hours.
void set_value(QSpinBox* input, std::int64_t value) {
    const int shown = static_cast<int>(std::clamp<std::int64_t>(value, input->minimum(), input->maximum()));
    // Setting an equal value again could rewrite text being typed, turning "8" into "08" under the
    // cursor.
    if (input->value() == shown) return;
    const QSignalBlocker blocker(input);
    input->setValue(shown);
}

QString clock_text(util::Duration duration) { return qt_text(calculators::format_duration(duration)); }

}  // namespace

// Hours, minutes and seconds, in that order; a negative duration counts as zero. For 3725 seconds:
// 3725 / 3600 = 1, the remaining 125 / 60 = 2, and 3725 % 60 = 5, so {1, 2, 5}. Hours have no
// upper limit here; only the input box has one.
std::array<std::int64_t, 3> clock_parts(util::Duration duration) {
    const std::int64_t total = std::max<std::int64_t>(duration.whole_seconds(), 0);
    return {total / 3600, total % 3600 / 60, total % 60};
}

ActivityRow::ActivityRow(Dispatch dispatch, QWidget* parent) : RowWidget(parent), m_dispatch(std::move(dispatch)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kIndent, 2, 8, 2);
    column->setSpacing(0);
    // Between activities of different parts: a rule with 2 px on each side.
    m_separator = new QWidget;
    auto* separator = new QVBoxLayout(m_separator);
    separator->setContentsMargins(0, 2, 0, 2);
    separator->addWidget(layout::horizontal_rule());
    column->addWidget(m_separator);
    column->addWidget((new FieldStrip(16))->add(build_planned_group())->add(build_completed_group()));
    // Takes up spare height, so the fields stay at the top when the row is taller than they need.
    column->addStretch(1);
}

// Measures a temporary row that is never shown, with a dispatcher that drops its messages. The
// cells have fixed widths, so the empty labels of the sample need as much room as filled ones.
int ActivityRow::least_width() {
    const ActivityRow sample([](const app::Message&) {}, nullptr);
    return sample.minimumSizeHint().width();
}

QWidget* ActivityRow::build_planned_group() {
    m_intensity = new QLabel;
    m_duration = new TableLabel;
    m_reps = new TableLabel;
    m_distance = new TableLabel;
    m_target_pace = new TableLabel;
    // Kept in a member of its own so that render can hide these fields while intensity and
    // duration stay visible.
    m_planned_distance = (new FieldStrip(0))
                             ->add(cell(m_reps, 30, Qt::AlignRight | Qt::AlignVCenter))
                             ->add_space(8)
                             ->add_symbol(QStringLiteral("x"), kSymbolPixels)
                             ->add_space(8)
                             ->add(cell(m_distance, 60))
                             ->add_symbol(QStringLiteral("@"), kSymbolPixels)
                             ->add_space(8)
                             ->add(cell(m_target_pace, 64));
    return (new FieldStrip(0))
        ->add(cell(m_intensity, 30))
        ->add_space(10)
        ->add(cell(m_duration, 76, Qt::AlignRight | Qt::AlignVCenter))
        ->add_space(10)
        ->add(keeping_room_when_hidden(m_planned_distance));
}

QWidget* ActivityRow::build_completed_group() {
    m_time = {number_input(99, kClockInputWidth), number_input<ClockPartBox>(59, kClockInputWidth),
              number_input<ClockPartBox>(59, kClockInputWidth)};
    // Each handler holds its own index by value: 0 for hours, 1 for minutes, 2 for seconds,
    // matching the order of clock_parts.
    for (std::size_t part = 0; part < m_time.size(); ++part)
        connect(m_time[part], &QSpinBox::valueChanged, this, [this, part](int value) { send_time(part, value); });
    QWidget* time = (new FieldStrip(2))
                        ->add(m_time[0])
                        ->add_symbol(QStringLiteral(":"))
                        ->add(m_time[1])
                        ->add_symbol(QStringLiteral(":"))
                        ->add(m_time[2]);
    return (new FieldStrip(0))->add(time)->add_space(16)->add(keeping_room_when_hidden(build_completed_distance()));
}

QWidget* ActivityRow::build_completed_distance() {
    m_reps_completed = number_input(1000, 52);
    // The box's range of 0 to 1000 makes the cast to an unsigned type lossless.
    connect(m_reps_completed, &QSpinBox::valueChanged, this, [this](int value) {
        m_dispatch(msg::ActivityRepsCompletedChanged{m_row.workout, m_row.activity, static_cast<std::uint32_t>(value)});
    });
    m_distance_covered = new QLineEdit;
    m_distance_covered->setPlaceholderText(QStringLiteral("Meters"));
    m_distance_covered->setFixedWidth(72);
    // Sent exactly as typed, so empty or non-numeric text goes out too; reading it is left to the
    // receiver of the message.
    connect(m_distance_covered, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_dispatch(msg::ActivityDistanceCoveredChanged{m_row.workout, m_row.activity, text.toStdString()});
    });
    m_pace = {number_input<ClockPartBox>(59, kClockInputWidth), number_input<ClockPartBox>(59, kClockInputWidth)};
    for (std::size_t part = 0; part < m_pace.size(); ++part)
        connect(m_pace[part], &QSpinBox::valueChanged, this, [this, part](int value) { send_pace(part, value); });
    QWidget* pace = (new FieldStrip(2))->add(m_pace[0])->add_symbol(QStringLiteral(":"))->add(m_pace[1]);
    m_completed_distance = (new FieldStrip(0))
                               ->add(cell(m_reps_completed, 56))
                               ->add_space(8)
                               ->add_symbol(QStringLiteral("x"), kSymbolPixels)
                               ->add_space(8)
                               ->add(cell(m_distance_covered, 76))
                               ->add_space(8)
                               ->add_symbol(QStringLiteral("@"), kSymbolPixels)
                               ->add_space(8)
                               ->add(pace);
    return m_completed_distance;
}

// Each part is sent together with the two stored parts it leaves alone.
void ActivityRow::send_time(std::size_t changed_part, int value) {
    // Starts from the stored time, not from the other boxes, which may show a clamped value. With
    // 1:02:05 stored, setting box 1 to 7 sends "1:07:05".
    auto parts = clock_parts(m_row.activity_value().m_time_needed);
    parts[changed_part] = value;
    m_dispatch(msg::ActivityTimeNeededChanged{m_row.workout, m_row.activity,
                                              fmt::format("{}:{:02}:{:02}", parts[0], parts[1], parts[2])});
}

// A pace has no box for hours, so box 0 is part 1 of clock_parts. With 0:05:30 stored, setting box
// 1 to 45 changes part 2 and sends "0:05:45".
void ActivityRow::send_pace(std::size_t changed_part, int value) {
    auto parts = clock_parts(m_row.activity_value().m_pace_achieved);
    parts[changed_part + 1] = value;  // the hours of a pace stay as they are
    m_dispatch(msg::ActivityPaceAchievedChanged{m_row.workout, m_row.activity,
                                                fmt::format("{}:{:02}:{:02}", parts[0], parts[1], parts[2])});
}

void ActivityRow::render(const app::PlanTableRow& row) {
    // The send functions take the ids and the untouched parts from here, so m_row must be the row
    // the boxes show; otherwise an edit would reach another activity.
    m_row = row;
    const model::Activity& activity = row.activity_value();
    set_visible(m_separator, row.separator_above);

    show_picture(m_intensity, themed_icon(intensity_icon(activity.m_intensity), 24));
    set_text(m_duration, clock_text(activity.m_duration));

    // A distance of 0 stands for an activity without one. Both distance groups then hide, planned
    // and completed, while the duration and the time needed stay in view.
    const bool has_distance = activity.m_distance != 0;
    set_visible(m_planned_distance, has_distance);
    set_visible(m_completed_distance, has_distance);
    set_text(m_reps, QString::number(activity.m_num_reps));
    set_text(m_distance, QString::number(activity.m_distance));
    set_text(m_target_pace, clock_text(activity.m_target_pace));

    const auto time = clock_parts(activity.m_time_needed);
    for (std::size_t part = 0; part < m_time.size(); ++part) set_value(m_time[part], time[part]);
    set_value(m_reps_completed, activity.m_num_reps_completed);
    set_text(m_distance_covered, QString::number(activity.m_distance_covered));
    const auto pace = clock_parts(activity.m_pace_achieved);
    // pace[0], the hours, is not shown: a stored 1:05:30 appears as 05 and 30, and send_pace
    // passes the 1 on unchanged.
    set_value(m_pace[0], pace[1]);
    set_value(m_pace[1], pace[2]);

    // Notes are trimmed first, so notes of nothing but blanks count as none; the empty string then
    // means no tooltip.
    const std::string_view notes = util::trim(activity.m_notes);
    const QString tooltip = notes.empty() ? QString() : qt_text(std::string(notes));
    if (toolTip() != tooltip) setToolTip(tooltip);
}

}  // namespace gui::plan_table

/*
 * Builds the plan table's header rows and the notice shown when no workout matches the filter.
 * Constructors lay out the widgets and connect their signals once; render() then stores the row it
 * is given and refreshes the chevron, title and status from it. Signal handlers read that stored
 * row when they fire, so a widget that is filled again with another row dispatches messages for
 * the new one.
 */
#include "gui/main_window/plan_table/header_rows.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "gui/main_window/plan_table/quiet_wheel.h"
#include "gui/main_window/plan_table/table_icons.h"
#include "gui/main_window/plan_table/table_label.h"
#include "gui/kit/render_helpers.h"
#include "model/enum_info.h"

namespace gui::plan_table {
namespace {

constexpr int kHeaderTextPixels = 16;

}  // namespace

// The tooltip names what a click will do, not the current state: a collapsed period reads "Expand
// Period". It is set only when it differs, since render() may run again with nothing changed.
void render_chevron(QToolButton* chevron, bool collapsed, const QString& what) {
    const QString tooltip = (collapsed ? QStringLiteral("Expand ") : QStringLiteral("Collapse ")) + what;
    if (chevron->toolTip() != tooltip) chevron->setToolTip(tooltip);
    show_icon(chevron, themed_icon(collapsed ? TableIcon::ChevronRight : TableIcon::ChevronDown));
}

NoWorkoutsRow::NoWorkoutsRow(QWidget* parent) : RowWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->addWidget(sized_label(QStringLiteral("No workouts match the current filter."), kHeaderTextPixels));
    row->addStretch(1);
}

// Creates the chevron and takes the title without placing either: the derived constructor must add
// both to its layout, which also makes this row their parent.
CollapsibleHeaderRow::CollapsibleHeaderRow(Dispatch dispatch, QLabel* title, QWidget* parent)
    : RowWidget(parent), m_dispatch(std::move(dispatch)), m_chevron(icon_button({})), m_title(title) {}

PeriodHeaderRow::PeriodHeaderRow(Dispatch dispatch, QWidget* parent)
    : CollapsibleHeaderRow(std::move(dispatch), sized_label({}, kHeaderTextPixels), parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 0);
    row->setSpacing(5);
    row->addWidget(m_chevron, 0, Qt::AlignVCenter);
    row->addWidget(m_title, 1, Qt::AlignVCenter);
    // A click only asks for the opposite state. The chevron keeps its look, and m_row its old
    // flag, until render() brings the new row.
    connect(m_chevron, &QToolButton::clicked, this, [this] {
        m_dispatch(msg::PeriodCollapsedChanged{m_row.period, !m_row.collapsed});
    });
}

void PeriodHeaderRow::render(const app::PlanTableRow& row) {
    m_row = row;
    render_chevron(m_chevron, row.collapsed, QStringLiteral("Period"));
    // The volumes text goes in last, so a percent sign followed by a digit within it is not taken
    // for a placeholder.
    set_text(m_title, QStringLiteral("Period: %1 - Volumes: %2").arg(row.period).arg(qt_text(row.volumes)));
}

BlockHeaderRow::BlockHeaderRow(Dispatch dispatch, QWidget* parent)
    : CollapsibleHeaderRow(std::move(dispatch), new TableLabel, parent), m_status(new QuietWheel<QComboBox>) {
    m_status->setPlaceholderText(QStringLiteral("Status"));
    // The enum value travels as item data, so reading and finding a status does not depend on the
    // order of the list.
    for (const model::BlockStatus status : model::all_values<model::BlockStatus>())
        m_status->addItem(qt_text(std::string(model::display_text(status))), static_cast<int>(status));
    auto* row = new QHBoxLayout(this);
    // Blocks sit indented under their period.
    row->setContentsMargins(40, 4, 20, 0);
    row->setSpacing(10);
    row->addWidget(m_chevron, 0, Qt::AlignVCenter);
    row->addWidget(m_title, 0, Qt::AlignVCenter);
    // The title keeps its natural width and this stretch takes the rest, which pushes the status
    // to the right edge.
    row->addStretch(1);
    row->addWidget(new TableLabel(QStringLiteral("Status:")), 0, Qt::AlignVCenter);
    row->addWidget(m_status, 0, Qt::AlignVCenter);
    connect(m_chevron, &QToolButton::clicked, this, [this] {
        m_dispatch(msg::BlockCollapsedChanged{m_row.period, m_row.block, !m_row.collapsed});
    });
    // activated, not currentIndexChanged: only the user's choice is a change.
    connect(m_status, &QComboBox::activated, this, [this](int index) {
        const auto status = static_cast<model::BlockStatus>(m_status->itemData(index).toInt());
        m_dispatch(msg::BlockStatusChanged{m_row.period, m_row.block, status});
    });
}

void BlockHeaderRow::render(const app::PlanTableRow& row) {
    m_row = row;
    render_chevron(m_chevron, row.collapsed, QStringLiteral("Block"));
    set_text(m_title, QStringLiteral("Block: %1 (%2) - Volumes: %3")
                          .arg(row.block)
                          .arg(qt_text(util::format_iso_date(row.block_start)), qt_text(row.volumes)));
    // findData gives -1 for a status not in the list; the box then has no selection and shows its
    // placeholder.
    const int index = m_status->findData(static_cast<int>(row.status));
    if (m_status->currentIndex() != index) {
        // Keeps currentIndexChanged from going out when the row is merely being filled.
        const QSignalBlocker blocker(m_status);
        m_status->setCurrentIndex(index);
    }
}

}  // namespace gui::plan_table

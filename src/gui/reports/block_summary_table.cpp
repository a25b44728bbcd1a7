#include "gui/reports/block_summary_table.h"

#include <algorithm>

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "calculators/duration_text.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"

namespace gui::reports {
namespace {

enum Column { Period, Block, Workouts, TotalTime, SportDistances, ColumnCount };

}  // namespace

BlockSummaryTable::BlockSummaryTable(const QString& accessible_name) {
    m_empty = layout::plain_text(QStringLiteral("No workouts available for summary."));
    m_table = new QTableWidget(0, ColumnCount);
    m_table->setAccessibleName(accessible_name);
    m_table->setHorizontalHeaderLabels(
        {"Period", "Block", "Number of Workouts", "Total Workout Time", "Sport Distances"});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The dialog body scrolls; the table shows all its rows at full height.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_empty);
    column->addWidget(m_table);
    show_rows({});
}

void BlockSummaryTable::show_rows(const std::vector<calculators::BlockSummaryRow>& rows) {
    if (m_filled && rows == m_shown) return;
    m_filled = true;
    m_shown = rows;
    set_visible(m_empty, rows.empty());
    set_visible(m_table, !rows.empty());
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const calculators::BlockSummaryRow& summary = rows[static_cast<std::size_t>(row)];
        const auto cell = [&](Column column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            if (column != SportDistances) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, column, item);
        };
        cell(Period, QString::number(summary.period));
        cell(Block, QString::number(summary.block));
        cell(Workouts, QString::number(summary.workouts));
        cell(TotalTime, qt_text(calculators::format_duration(summary.total_time)));
        cell(SportDistances, qt_text(summary.sport_distances()));
    }
    fit_columns();
}

// Each column but the last, which takes the rest of the width, gets the
// width of its widest cell or its header. Its cells hold figures, whose digits
// are all of one width in the fonts made for screens, so the longest text
// is the widest: measuring that one cell instead of every cell keeps opening
// the summary of a long plan within a frame.
void BlockSummaryTable::fit_columns() {
    QHeaderView* header = m_table->horizontalHeader();
    for (int column = 0; column + 1 < ColumnCount; ++column) {
        int longest = -1;
        qsizetype longest_length = -1;
        for (int row = 0; row < m_table->rowCount(); ++row) {
            const qsizetype length = m_table->item(row, column)->text().size();
            if (length > longest_length) {
                longest = row;
                longest_length = length;
            }
        }
        int width = header->sectionSizeHint(column);
        if (longest >= 0) {
            const int grid = m_table->showGrid() ? 1 : 0;
            width = std::max(width, m_table->sizeHintForIndex(m_table->model()->index(longest, column)).width() + grid);
        }
        header->resizeSection(column, width);
    }
}

}  // namespace gui::reports

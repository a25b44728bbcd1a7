#include "gui/reports/block_summary_table.h"

#include <algorithm>

#include <QAbstractTableModel>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include "calculators/duration_text.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"

namespace gui::reports {
namespace {

enum Column { Period, Block, Workouts, TotalTime, SportDistances, ColumnCount };

}  // namespace

// The rows change all at once, as one reset: filled cell by cell, a plan of
// years was announced to assistive tools as thousands of changes.
class BlockSummaryModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<calculators::BlockSummaryRow>& rows() const { return m_rows; }
    void set_rows(std::vector<calculators::BlockSummaryRow> rows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        if (role == Qt::TextAlignmentRole)
            return index.column() == SportDistances ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        const calculators::BlockSummaryRow& row = m_rows[static_cast<std::size_t>(index.row())];
        switch (static_cast<Column>(index.column())) {
            case Period: return QString::number(row.period);
            case Block: return QString::number(row.block);
            case Workouts: return QString::number(row.workouts);
            case TotalTime: return qt_text(calculators::format_duration(row.total_time));
            case SportDistances: return qt_text(row.sport_distances());
            case ColumnCount: break;
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        switch (static_cast<Column>(section)) {
            case Period: return QStringLiteral("Period");
            case Block: return QStringLiteral("Block");
            case Workouts: return QStringLiteral("Number of Workouts");
            case TotalTime: return QStringLiteral("Total Workout Time");
            case SportDistances: return QStringLiteral("Sport Distances");
            case ColumnCount: break;
        }
        return {};
    }

private:
    std::vector<calculators::BlockSummaryRow> m_rows;
};

BlockSummaryTable::BlockSummaryTable(const QString& accessible_name) {
    m_empty = layout::plain_text(QStringLiteral("No workouts available for summary."));
    m_table = new QTableView;
    m_model = new BlockSummaryModel(m_table);
    m_table->setModel(m_model);
    m_table->setAccessibleName(accessible_name);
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
    if (m_filled && rows == m_model->rows()) return;
    m_filled = true;
    set_visible(m_empty, rows.empty());
    set_visible(m_table, !rows.empty());
    m_model->set_rows(rows);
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
        QModelIndex longest;
        qsizetype longest_length = -1;
        for (int row = 0; row < m_model->rowCount({}); ++row) {
            const QModelIndex cell = m_model->index(row, column);
            const qsizetype length = cell.data().toString().size();
            if (length > longest_length) {
                longest = cell;
                longest_length = length;
            }
        }
        int width = header->sectionSizeHint(column);
        if (longest.isValid()) {
            const int grid = m_table->showGrid() ? 1 : 0;
            width = std::max(width, m_table->sizeHintForIndex(longest).width() + grid);
        }
        header->resizeSection(column, width);
    }
}

}  // namespace gui::reports

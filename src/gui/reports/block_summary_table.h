#pragma once

#include <vector>

#include <QWidget>

#include "calculators/block_summary.h"

class QLabel;
class QTableView;

namespace gui::reports {

class BlockSummaryModel;

// Block summary rows as a table: period, block, workout count, total time
// and the distance or time of each sport. Without rows it says so instead.
class BlockSummaryTable final : public QWidget {
public:
    explicit BlockSummaryTable(const QString& accessible_name);

    // Shows new rows only when they changed since the last call.
    void show_rows(const std::vector<calculators::BlockSummaryRow>& rows);

    QTableView* table() const { return m_table; }

private:
    void fit_columns();

    QLabel* m_empty;
    QTableView* m_table;
    BlockSummaryModel* m_model;
    bool m_filled = false;
};

}  // namespace gui::reports

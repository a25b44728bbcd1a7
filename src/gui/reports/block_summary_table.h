#pragma once

#include <vector>

#include <QWidget>

#include "calculators/block_summary.h"

class QLabel;
class QTableWidget;

namespace gui::reports {

// Block summary rows as a table: period, block, workout count, total time
// and the distance or time of each sport. Without rows it says so instead.
class BlockSummaryTable final : public QWidget {
public:
    explicit BlockSummaryTable(const QString& accessible_name);

    // Refills the table only when the rows changed since the last call.
    void show_rows(const std::vector<calculators::BlockSummaryRow>& rows);

    QTableWidget* table() const { return m_table; }

private:
    void fit_columns();

    QLabel* m_empty;
    QTableWidget* m_table;
    std::vector<calculators::BlockSummaryRow> m_shown;
    bool m_filled = false;
};

}  // namespace gui::reports

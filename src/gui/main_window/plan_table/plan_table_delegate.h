#pragma once

#include <map>
#include <tuple>

#include <QPointer>
#include <QStyledItemDelegate>

#include "app/plan_table/plan_table_rows.h"

#include "gui/runtime/dispatch.h"

namespace gui::plan_table {

class PlanTableModel;
class RowWidget;

// Builds the row widgets the view shows over its rows and tells the view how
// tall each row is. A row's height depends only on its shape, so it is
// measured once per shape from a real row widget, which then serves the first
// row of its kind to come into view. The widgets of rows that
// leave the screen are kept and filled with the next row of their kind that
// comes into view: building a row's fields costs far more than filling them,
// and a scroll bar drag brings a screenful of new rows at every step.
class PlanTableDelegate final : public QStyledItemDelegate {
public:
    PlanTableDelegate(const PlanTableModel& model, Dispatch dispatch, QObject* parent);
    ~PlanTableDelegate() override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The row widgets draw everything.
    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}

private:
    using Shape = std::tuple<int, bool, bool, bool>;

    // Keeps `widget` for the next row of its kind, or lets it go where
    // enough are kept.
    void keep_spare(RowWidget* widget) const;

    const PlanTableModel& m_model;
    Dispatch m_dispatch;
    mutable std::map<Shape, int> m_heights;
    mutable std::map<app::TableRowKind, std::vector<QPointer<RowWidget>>> m_spare;
};

}  // namespace gui::plan_table

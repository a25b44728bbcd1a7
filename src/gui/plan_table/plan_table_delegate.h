#pragma once

#include <map>
#include <tuple>

#include <QStyledItemDelegate>

#include "gui/dispatch.h"

namespace gui::plan_table {

class PlanTableModel;

// Builds the row widgets the view shows over its rows and tells the view how
// tall each row is. A row's height depends only on its shape, so it is
// measured once per shape from a real row widget.
class PlanTableDelegate final : public QStyledItemDelegate {
public:
    PlanTableDelegate(const PlanTableModel& model, Dispatch dispatch, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The row widgets draw everything.
    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}

private:
    using Shape = std::tuple<int, bool, bool, bool>;

    const PlanTableModel& m_model;
    Dispatch m_dispatch;
    mutable std::map<Shape, int> m_heights;
};

}  // namespace gui::plan_table

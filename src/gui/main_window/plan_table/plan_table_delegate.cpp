#include "gui/main_window/plan_table/plan_table_delegate.h"

#include "gui/main_window/plan_table/plan_table_model.h"
#include "gui/main_window/plan_table/row_widget.h"

namespace gui::plan_table {
namespace {

// Spare widgets kept per kind of row: more than a screenful, which is what
// one step of a fast scroll replaces.
constexpr std::size_t kSparePerKind = 64;

}  // namespace

PlanTableDelegate::PlanTableDelegate(const PlanTableModel& model, Dispatch dispatch, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_dispatch(std::move(dispatch)) {}

// A widget that was measured but never taken has no parent to delete it.
PlanTableDelegate::~PlanTableDelegate() {
    for (const auto& [kind, spare] : m_spare)
        for (const QPointer<RowWidget>& widget : spare)
            if (widget && !widget->parentWidget()) delete widget.data();
}

QWidget* PlanTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    const app::PlanTableRow& row = m_model.row_at(index.row());
    auto& spare = m_spare[row.kind];
    while (!spare.empty()) {
        const QPointer<RowWidget> widget = spare.back();
        spare.pop_back();
        if (!widget) continue;
        // A widget that was only measured has no parent yet.
        if (!widget->parentWidget()) widget->setParent(parent);
        if (widget->parentWidget() != parent) continue;
        widget->render(row);
        return widget;
    }
    return make_row_widget(row, m_dispatch, parent);
}

// The view has hidden the widget already.
void PlanTableDelegate::destroyEditor(QWidget* editor, const QModelIndex&) const {
    keep_spare(static_cast<RowWidget*>(editor));
}

void PlanTableDelegate::keep_spare(RowWidget* widget) const {
    auto& spare = m_spare[widget->kind()];
    if (spare.size() < kSparePerKind)
        spare.emplace_back(widget);
    else
        widget->deleteLater();
}

void PlanTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (index.row() < m_model.size()) static_cast<RowWidget*>(editor)->render(m_model.row_at(index.row()));
}

void PlanTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

QSize PlanTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const app::PlanTableRow& row = m_model.row_at(index.row());
    const Shape shape{static_cast<int>(row.kind), row.heart_rate_row, row.separator_above, row.gap_below};
    auto found = m_heights.find(shape);
    if (found == m_heights.end()) {
        RowWidget* sample = make_row_widget(row, m_dispatch, nullptr);
        // The gap that ends a workout entry is empty space under the row.
        const int gap = row.gap_below ? 6 : 0;
        found = m_heights.emplace(shape, sample->sizeHint().height() + gap).first;
        // Measured rows are on screen next: the first of them takes the
        // sample instead of building its fields again.
        keep_spare(sample);
    }
    return {option.rect.width(), found->second};
}

}  // namespace gui::plan_table

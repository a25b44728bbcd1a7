#include "gui/main_window/plan_table/plan_table_accessible.h"

#include <algorithm>

#include <QAccessibleWidget>

#include "gui/main_window/plan_table/plan_table_model.h"
#include "gui/main_window/plan_table/plan_table_view.h"
#include "gui/main_window/plan_table/row_widget.h"

namespace gui::plan_table {
namespace {

class TableAccessible final : public QAccessibleWidget {
public:
    explicit TableAccessible(PlanTableView* view) : QAccessibleWidget(view, QAccessible::List) {}

    int childCount() const override { return static_cast<int>(view()->rows_on_screen().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<RowWidget*> rows = view()->rows_on_screen();
        if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(rows[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        const std::vector<RowWidget*> rows = view()->rows_on_screen();
        const auto found = std::find(rows.begin(), rows.end(), child->object());
        return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (RowWidget* row : view()->rows_on_screen())
            if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(row);
                item != nullptr && item->rect().contains(x, y))
                return item;
        return nullptr;
    }

private:
    PlanTableView* view() const { return static_cast<PlanTableView*>(widget()); }
};

// One row on screen: its fields are its children, and its parent is the
// table, not the scroll area's viewport the widget lives in.
class RowAccessible final : public QAccessibleWidget {
public:
    RowAccessible(RowWidget* row, PlanTableView* view) : QAccessibleWidget(row, QAccessible::ListItem), m_view(view) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view); }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        const int row = m_view->row_of(static_cast<const RowWidget*>(widget()));
        return row < 0 ? QString() : m_view->rows().data(m_view->rows().index(row), Qt::DisplayRole).toString();
    }

private:
    PlanTableView* m_view;
};

// The view a row widget stands in: its parent is the view's viewport.
PlanTableView* view_of(const RowWidget* row) {
    QWidget* viewport = row->parentWidget();
    return viewport == nullptr ? nullptr : dynamic_cast<PlanTableView*>(viewport->parentWidget());
}

// Qt asks with the most derived class name first, and these classes name
// themselves, so these answers come before those for Qt's own widgets.
QAccessibleInterface* plan_table_accessible(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(PlanTableView::staticMetaObject.className()))
        return new TableAccessible(static_cast<PlanTableView*>(object));
    if (class_name == QLatin1String(RowWidget::staticMetaObject.className())) {
        auto* row = static_cast<RowWidget*>(object);
        if (PlanTableView* view = view_of(row)) return new RowAccessible(row, view);
    }
    return nullptr;
}

}  // namespace

void answer_accessibility_of(PlanTableView* view) {
    static const bool installed = [] {
        QAccessible::installFactory(&plan_table_accessible);
        return true;
    }();
    (void)installed;
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* answered = QAccessible::queryAccessibleInterface(view);
    if (answered != nullptr && dynamic_cast<TableAccessible*>(answered) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(answered));
}

}  // namespace gui::plan_table

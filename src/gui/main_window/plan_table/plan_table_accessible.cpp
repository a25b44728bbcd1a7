#include "gui/main_window/plan_table/plan_table_accessible.h"

#include <algorithm>

#include <QAccessibleWidget>

#include "gui/main_window/plan_table/plan_table_model.h"
#include "gui/main_window/plan_table/plan_table_view.h"
#include "gui/main_window/plan_table/row_widget.h"

namespace gui::plan_table {
namespace {

// The view a row widget stands in: its parent is the view's viewport. Null
// once the view is being taken down, when its rows still report their end.
PlanTableView* view_of(const RowWidget* row) {
    QWidget* viewport = row->parentWidget();
    return viewport == nullptr ? nullptr : dynamic_cast<PlanTableView*>(viewport->parentWidget());
}

class TableAccessible final : public QAccessibleWidget {
public:
    explicit TableAccessible(PlanTableView* view) : QAccessibleWidget(view, QAccessible::List) {}

    int childCount() const override { return static_cast<int>(rows().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<RowWidget*> shown = rows();
        if (index < 0 || index >= static_cast<int>(shown.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(shown[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        const std::vector<RowWidget*> shown = rows();
        const auto found = std::find(shown.begin(), shown.end(), child->object());
        return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (RowWidget* row : rows())
            if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(row);
                item != nullptr && item->rect().contains(x, y))
                return item;
        return nullptr;
    }

private:
    // None while the view is being taken down.
    std::vector<RowWidget*> rows() const {
        const auto* view = dynamic_cast<const PlanTableView*>(widget());
        return view == nullptr ? std::vector<RowWidget*>{} : view->rows_on_screen();
    }
};

// One row on screen: its fields are its children, and its parent is the
// table, not the scroll area's viewport the widget lives in.
class RowAccessible final : public QAccessibleWidget {
public:
    explicit RowAccessible(RowWidget* row) : QAccessibleWidget(row, QAccessible::ListItem) {}

    QAccessibleInterface* parent() const override {
        PlanTableView* view = view_of(row());
        return view == nullptr ? QAccessibleWidget::parent() : QAccessible::queryAccessibleInterface(view);
    }

    QString text(QAccessible::Text kind) const override {
        const PlanTableView* view = view_of(row());
        if (kind != QAccessible::Name || view == nullptr) return QAccessibleWidget::text(kind);
        const int shown = view->row_of(row());
        return shown < 0 ? QString() : view->rows().data(view->rows().index(shown), Qt::DisplayRole).toString();
    }

private:
    RowWidget* row() const { return static_cast<RowWidget*>(widget()); }
};

// Qt asks with the most derived class name first, and these classes name
// themselves, so these answers come before those for Qt's own widgets.
QAccessibleInterface* plan_table_accessible(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(PlanTableView::staticMetaObject.className()))
        return new TableAccessible(static_cast<PlanTableView*>(object));
    if (class_name == QLatin1String(RowWidget::staticMetaObject.className())) {
        auto* row = static_cast<RowWidget*>(object);
        if (view_of(row) != nullptr) return new RowAccessible(row);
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

#include "gui/runtime/focus_order.h"

#include <algorithm>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include "gui/kit/modal_layer.h"

namespace gui {
namespace {

bool takes_tab_focus(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy() && widget->isEnabled();
}

// Siblings laid out in rows and columns: two that share some height stand
// side by side and go left to right; otherwise the upper one comes first.
bool reads_before(const QWidget* a, const QWidget* b) {
    const QRect ra = a->geometry();
    const QRect rb = b->geometry();
    const bool side_by_side = ra.top() < rb.top() + rb.height() && rb.top() < ra.top() + ra.height();
    if (side_by_side) return ra.left() < rb.left();
    return ra.top() < rb.top();
}

// The shown child widgets of `parent` in reading order. An insertion sort
// keeps equal neighbours in their original order and needs nothing of the
// comparison beyond what it gives.
std::vector<QWidget*> children_in_reading_order(const QWidget* parent) {
    std::vector<QWidget*> ordered;
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || child->isHidden()) continue;
        auto place = ordered.end();
        while (place != ordered.begin() && reads_before(child, *(place - 1))) --place;
        ordered.insert(place, child);
    }
    return ordered;
}

void collect(const QWidget* parent, std::vector<QWidget*>& fields) {
    for (QWidget* child : children_in_reading_order(parent)) {
        if (takes_tab_focus(child)) fields.push_back(child);
        collect(child, fields);
    }
}

// The part of the window the keyboard may reach: an open dialog's layer,
// or else the whole window. The field that has the focus usually sits in the
// layer already, which spares a search through every widget of the window.
const QWidget* reachable_area(QWidget* from) {
    for (QWidget* up = from; up; up = up->parentWidget())
        if (auto* layer = qobject_cast<ModalLayer*>(up); layer && layer->isVisible()) return layer;
    QWidget* window = from->window();
    for (ModalLayer* layer : window->findChildren<ModalLayer*>())
        if (layer->isVisible()) return layer;
    return window;
}

// Scrolls a list to the field's row, and sideways no further than it takes
// to show the field whole.
void bring_into_view(QAbstractItemView* view, QWidget* field) {
    QScrollBar* sideways = view->horizontalScrollBar();
    const int across = sideways->value();
    const QPoint middle = field->mapTo(view->viewport(), QPoint(field->width() / 2, field->height() / 2));
    const QModelIndex index = view->indexAt(middle);
    // scrollTo also lines the list up with the row's left edge.
    if (index.isValid()) view->scrollTo(index);
    sideways->setValue(across);
    // A list that scrolls a whole row at a time can leave the last row cut
    // by a few pixels; one row further shows it whole.
    QScrollBar* down = view->verticalScrollBar();
    while (field->mapTo(view->viewport(), QPoint(0, field->height())).y() > view->viewport()->height() &&
           down->value() < down->maximum())
        down->setValue(down->value() + 1);
    const QRect at(field->mapTo(view->viewport(), QPoint(0, 0)), field->size());
    const int width = view->viewport()->width();
    if (at.left() < 0)
        sideways->setValue(across + at.left());
    else if (at.right() >= width)
        sideways->setValue(across + std::min(at.left(), at.right() + 1 - width));
}

void bring_into_view(QWidget* field) {
    // Up to and including the window, which may itself be a scrolling list.
    for (QWidget* ancestor = field->parentWidget(); ancestor;
         ancestor = ancestor->isWindow() ? nullptr : ancestor->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(ancestor))
            bring_into_view(view, field);
        else if (auto* area = qobject_cast<QScrollArea*>(ancestor))
            area->ensureWidgetVisible(field);
    }
}

}  // namespace

QWidget* next_in_reading_order(QWidget* from, bool forward) {
    if (!from) return nullptr;
    const QWidget* area = reachable_area(from);
    std::vector<QWidget*> fields;
    collect(area, fields);
    if (fields.empty()) return nullptr;
    // The field that holds the focus, or the one whose focus it holds.
    QWidget* current = from;
    while (current && std::find(fields.begin(), fields.end(), current) == fields.end())
        current = current->parentWidget();
    const auto at = current ? std::find(fields.begin(), fields.end(), current) : fields.end();
    if (at == fields.end()) return forward ? fields.front() : fields.back();
    const auto index = static_cast<std::size_t>(at - fields.begin());
    const std::size_t count = fields.size();
    return fields[forward ? (index + 1) % count : (index + count - 1) % count];
}

void move_focus(bool forward) {
    QWidget* from = QApplication::focusWidget();
    if (!from) from = QApplication::activeWindow();
    QWidget* next = next_in_reading_order(from, forward);
    if (!next) return;
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    bring_into_view(next);
}

}  // namespace gui

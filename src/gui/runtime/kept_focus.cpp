#include "gui/runtime/kept_focus.h"

#include <QAbstractButton>
#include <QApplication>

namespace gui {
namespace {

bool lies_in(const QWidget* widget, const std::vector<QWidget*>& roots) {
    for (const QWidget* root : roots)
        if (root && (root == widget || root->isAncestorOf(widget))) return true;
    return false;
}

// What names a focusable widget for the keyboard user and screen readers:
// its accessible name, or the text of a button.
QString focus_name(const QWidget& widget) {
    if (!widget.accessibleName().isEmpty()) return widget.accessibleName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    return {};
}

}  // namespace

KeptFocus::KeptFocus(const std::vector<QWidget*>& old_widgets) {
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || !lies_in(focused, old_widgets)) return;
    // A spin box hands the focus to its inner line edit; the name is the box's.
    while (focus_name(*focused).isEmpty() && focused->parentWidget() &&
           focused->parentWidget()->focusProxy() == focused)
        focused = focused->parentWidget();
    m_name = focus_name(*focused);
}

void KeptFocus::restore(const std::vector<QWidget*>& new_widgets) const {
    if (m_name.isEmpty()) return;
    for (QWidget* root : new_widgets) {
        if (!root) continue;
        std::vector<QWidget*> candidates{root};
        for (QWidget* child : root->findChildren<QWidget*>()) candidates.push_back(child);
        for (QWidget* candidate : candidates) {
            if (!(candidate->focusPolicy() & Qt::TabFocus) || focus_name(*candidate) != m_name) continue;
            candidate->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

}  // namespace gui

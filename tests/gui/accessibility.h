#pragma once

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace testing_gui {

// The controls under `root` that the keyboard reaches but that a screen
// reader could not name: no accessible name, no label whose buddy they are,
// no text of their own. Scroll areas and the editors inside spin boxes and
// combo boxes are not controls of their own.
inline QStringList unnamed_controls(QWidget* root) {
    QStringList unnamed;
    const auto labels = root->findChildren<QLabel*>();
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
        if (qobject_cast<QAbstractScrollArea*>(widget) || qobject_cast<QTabBar*>(widget)) continue;
        if (qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) || qobject_cast<QComboBox*>(widget->parentWidget()))
            continue;
        if (!widget->accessibleName().isEmpty()) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty()) continue;
        const bool labelled =
            std::any_of(labels.begin(), labels.end(), [widget](QLabel* label) { return label->buddy() == widget; });
        if (!labelled)
            unnamed << (widget->metaObject()->className() + QStringLiteral(" ") +
                        widget->property("placeholderText").toString());
    }
    return unnamed;
}

}  // namespace testing_gui

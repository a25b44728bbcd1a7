#pragma once

#include <string>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>
#include <QWidget>

// Windows are drawn again from the state after every message. Touching a
// widget whose value did not change would reset a text field's cursor and
// selection and cost a relayout, so each setter compares first and blocks the
// widget's own signals while it writes.
namespace gui {

inline QString qt_text(const std::string& text) { return QString::fromStdString(text); }

inline void set_text(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

inline void set_text(QAbstractButton* button, const QString& text) {
    if (button->text() != text) button->setText(text);
}

inline void set_text(QLineEdit* edit, const QString& text) {
    if (edit->text() == text) return;
    const QSignalBlocker blocker(edit);
    edit->setText(text);
}

inline void set_visible(QWidget* widget, bool visible) {
    if (widget->isVisibleTo(widget->parentWidget()) != visible) widget->setVisible(visible);
}

inline void set_enabled(QWidget* widget, bool enabled) {
    if (widget->isEnabled() != enabled) widget->setEnabled(enabled);
}

}  // namespace gui

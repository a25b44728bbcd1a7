#pragma once

#include <vector>

#include <QString>
#include <QWidget>

namespace gui {

// Building a part of a dialog anew deletes the widget that had the keyboard
// focus, and the focus would fall out of the dialog. Noted before the old
// widgets go, the focus is given back to the new widget of the same name, so
// a keyboard user keeps their place when a choice adds or removes a section.
class KeptFocus {
public:
    // Notes the focused widget if it lies inside one of `old_widgets`.
    explicit KeptFocus(const std::vector<QWidget*>& old_widgets);

    // Focuses the widget of the noted name inside `new_widgets`, if any.
    void restore(const std::vector<QWidget*>& new_widgets) const;

private:
    QString m_name;
};

}  // namespace gui

#pragma once

#include <optional>
#include <vector>

#include <QMenuBar>

#include "gui/main_window/commands.h"
#include "gui/runtime/dispatch.h"

class QAction;

namespace gui::menubar {

// A menu's items in order; an absent entry is a separator.
struct Menu {
    QString title;
    std::vector<std::optional<Command>> items;
};

// "File", "Edit", "View", "Tools" and "Help" with every entry.
const std::vector<Menu>& menu_tree();

// The main window's menu bar. Its entries only send messages; each render
// enables exactly the entries whose condition holds.
class MenuBar final : public QMenuBar {
public:
    explicit MenuBar(const Dispatch& dispatch);
    void render(const EnablingFacts& facts);

    // The action of the entry labelled `label`, for tests and the window.
    QAction* entry(const QString& label) const;

private:
    struct Entry {
        QAction* action;
        EnabledWhen enabled_when;
    };
    std::vector<Entry> m_entries;
};

}  // namespace gui::menubar

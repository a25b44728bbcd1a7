#pragma once

#include <optional>
#include <vector>

#include <QFrame>

#include "app/windows/window.h"
#include "gui/main_window/commands.h"
#include "gui/runtime/dispatch.h"
#include "gui/kit/icons.h"

class QToolButton;

namespace gui::toolbar {

struct ToolbarCommand {
    ToolbarIcon icon;
    Command command;
};

// The buttons from left to right, in their groups.
const std::vector<std::vector<ToolbarCommand>>& toolbar_groups();

// "Redo (Shift+Ctrl+Z)", or the bare label for a command without keys.
QString tooltip_text(const Command& command);

// The row of icon buttons under the menu bar. A disabled button keeps its
// tooltip, so the user can still find out what it would do.
class Toolbar final : public QFrame {
public:
    explicit Toolbar(const Dispatch& dispatch);
    void render(const EnablingFacts& facts, app::ThemeMode theme);

    QToolButton* button(const QString& label) const;

private:
    struct Button {
        QToolButton* widget;
        ToolbarIcon icon;
        EnabledWhen enabled_when;
    };
    void paint_icons(app::ThemeMode theme);

    std::vector<Button> m_buttons;
    std::optional<app::ThemeMode> m_painted_theme;
};

}  // namespace gui::toolbar

#pragma once

#include <optional>

#include <QString>

#include "app/app.h"
#include "app/message.h"

// What the menu bar and the toolbar share: when a command may run. Both are
// drawn from the same three facts, so a command is never enabled in one and
// disabled in the other.
namespace gui {

struct EnablingFacts {
    bool plan_open = false;
    bool undo_available = false;
    bool redo_available = false;
    bool operator==(const EnablingFacts&) const = default;
};

EnablingFacts enabling_facts(const app::App& app);

enum class EnabledWhen { Always, PlanOpen, UndoAvailable, RedoAvailable };

bool holds(EnabledWhen condition, const EnablingFacts& facts);

// One command as the menu or the toolbar offers it. The shortcut label is
// fixed text for the eye; the keys themselves are recognised elsewhere.
struct Command {
    QString label;
    std::optional<QString> shortcut;
    app::Message message;
    EnabledWhen enabled_when = EnabledWhen::Always;
};

}  // namespace gui

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/manual/manual_messages.h"
#include "app/message_of.h"
#include "app/task.h"
#include "io/manual_docs.h"

namespace app {

struct ManualState {
    std::vector<io::ManualDocEntry> entries;
    std::optional<std::string> selected;
    // The chosen page's Markdown text; the window lays it out.
    std::string content;
    std::optional<std::string> error;
};

// Reduces every message of the feature that does more than store a value.
Task update(App& app, MessageOf<ManualMessages> message);

}  // namespace app

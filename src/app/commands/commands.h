#pragma once

#include "app/commands/commands_messages.h"
#include "app/message_of.h"
#include "app/task.h"

namespace app {

// Reduces every message of the feature that does more than store a value.
Task update(App& app, MessageOf<KeyboardMessages> message);

}  // namespace app

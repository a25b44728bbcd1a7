#pragma once

#include "app/exports/exports_messages.h"
#include "app/message_of.h"
#include "app/task.h"

namespace app {

// Reduces every message of the feature that does more than store a value.
Task update(App& app, MessageOf<ExportMessages> message);

}  // namespace app

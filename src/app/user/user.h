#pragma once

#include "app/message_of.h"
#include "app/task.h"
#include "app/user/user_drafts.h"
#include "app/user/user_messages.h"

namespace app {

// Reduces every message of the feature that does more than store a value.
Task update(App& app, MessageOf<UserMessages> message);

}  // namespace app

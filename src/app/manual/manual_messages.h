#pragma once

#include <string>

#include "app/message_types.h"
#include "app/type_list.h"

// The user manual window.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct OpenManual {};
struct ManualDocSelected { Text file_name; };
// Links in the manual are not followed.
struct ManualLinkClicked { Text target; };
// clang-format on

}  // namespace msg

namespace app {

using ManualMessages = TypeList<msg::OpenManual, msg::ManualDocSelected, msg::ManualLinkClicked>;

}  // namespace app

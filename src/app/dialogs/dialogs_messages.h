#pragma once

#include <cstdint>

#include "app/message_types.h"
#include "app/type_list.h"

// Dialogs in general, notices and toasts, and the About dialog.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct CloseModal {};
struct DismissToast { std::uint64_t counter = 0; };
struct OpenAboutDialog {};
// clang-format on

}  // namespace msg

namespace app {

using DialogMessages = TypeList<msg::CloseModal, msg::DismissToast, msg::OpenAboutDialog>;

}  // namespace app

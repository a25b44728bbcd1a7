#pragma once

#include "app/platform.h"

namespace gui {

// The real machine: the desktop's native file dialogs, over whichever of the
// program's windows is active.
app::Platform qt_platform();

}  // namespace gui

#pragma once

#include <functional>

class QWidget;

namespace gui {

// Runs `work` once `window` has drawn its first frame on screen, for work
// that frame does not show: the start of the program then waits only for
// what the user sees first. Call once the window is shown (before that,
// the work simply runs next); a window that is never drawn never runs it.
void after_first_frame(QWidget* window, std::function<void()> work);

}  // namespace gui

#pragma once

#include <thread>

namespace gui {

// Reads the system's font configuration (fontconfig's files and font
// cache) on a thread of its own. The first text a window measures waits
// for it, and it takes as long as connecting to the display: started
// before the application object is made, it is ready by the time the first
// window lays out its text. Join it before the first window is built, so
// the toolkit never reads the configuration a second time beside it.
std::jthread start_reading_font_configuration();

}  // namespace gui

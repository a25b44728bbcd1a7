#pragma once

class QWidget;

namespace gui {

// Tooltips of the whole program appear centred above their widget with a
// 6 px gap (below it only where the screen ends above); the program's style
// shows them once the pointer has rested 300 ms.
void install_tooltips();

// Shows `tip`'s tooltip as install_tooltips() places it.
void show_tooltip_above(QWidget* tip);

}  // namespace gui

#pragma once

class QWidget;

namespace gui {

// Tooltips of the whole program appear once the pointer has rested 300 ms
// on a widget, centred above it with a 6 px gap (below it only where the
// screen ends above). Wraps the application's style, so call it after the
// style is chosen.
void install_tooltips();

// Shows `tip`'s tooltip as install_tooltips() places it.
void show_tooltip_above(QWidget* tip);

}  // namespace gui

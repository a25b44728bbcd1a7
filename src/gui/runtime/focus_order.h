#pragma once

class QWidget;

namespace gui {

// Tab and Shift+Tab: the next or previous field in reading order (top to
// bottom, then left to right) in the window of `from`. Only what the user can
// see and use counts: hidden, disabled and covered widgets are skipped, and
// a widget that hands its focus to another (the text field inside a number
// box) is passed over in favour of the one that keeps it. While a dialog is
// open only its own fields take part. Wraps around at either end; nullptr
// when the window has no field at all.
QWidget* next_in_reading_order(QWidget* from, bool forward);

// Moves the keyboard focus of the active window one field on and brings the
// field into view, also inside a scrolling list whose rows are made as they
// scroll in.
void move_focus(bool forward);

}  // namespace gui

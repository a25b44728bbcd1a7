#pragma once

#include <string>

#include <QString>

#include "gui/runtime/dispatch.h"

class QLabel;
class QWidget;

namespace gui::reports {

// A word-wrapped text in a font of `pixels` pixels.
QLabel* sized_text(const QString& text, int pixels);

// The outcome of one planning rule, as wrapped text. A long list of
// offenders (a large plan can have thousands, hundreds of kilobytes of text)
// shows one item a line: its first lines, then a button that shows all of
// them in a scrolling text view. Laying the whole list out as wrapped text
// would hold the window up for seconds each time the report opens.
// Each block a short detail names ("Period 2 Block 3") is a link that
// sends ShowBlockInPlan.
QWidget* check_detail(const std::string& detail, const Dispatch& dispatch);

// What a screen reader announces for the detail: the text, or for a long
// list the lines shown before the button and the button's text.
QString check_detail_description(const std::string& detail);

}  // namespace gui::reports

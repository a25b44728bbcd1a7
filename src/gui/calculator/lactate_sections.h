#pragma once

#include <vector>

#include "gui/kit/form_widgets.h"

class QWidget;

namespace gui::calculator {

// Below the lactate tab's inputs: the estimate's error, or its notes and
// threshold table; then the step test drawn as a curve.
std::vector<QWidget*> lactate_outcome_sections(form::Bindings& bindings);

}  // namespace gui::calculator

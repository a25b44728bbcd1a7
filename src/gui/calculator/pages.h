#pragma once

#include "gui/runtime/dispatch.h"
#include "gui/kit/form_widgets.h"

class QWidget;

// The calculator window's tabs. Each builds its widgets once and adds the
// bindings that bring them up to date with the state after every message.
namespace gui::calculator {

QWidget* pace_velocity_page(const Dispatch& dispatch, form::Bindings& bindings);
QWidget* percentage_page(const Dispatch& dispatch, form::Bindings& bindings);
QWidget* race_time_page(const Dispatch& dispatch, form::Bindings& bindings);
QWidget* lactate_page(const Dispatch& dispatch, form::Bindings& bindings);
QWidget* vdot_page(const Dispatch& dispatch, form::Bindings& bindings);

}  // namespace gui::calculator

#pragma once

#include <functional>

#include "app/app.h"
#include "app/modal.h"
#include "gui/runtime/dispatch.h"

class QWidget;

namespace gui {

// A dialog's widgets, built when the dialog opens, and how to bring them up
// to date with the state after each message while it stays open.
struct DialogView {
    QWidget* widget = nullptr;
    std::function<void(const app::App&)> render;
};

// The dialog of `modal`, or an empty view for a dialog whose feature has not
// landed yet.
DialogView build_dialog(app::Modal modal, const app::App& app, const Dispatch& dispatch);

DialogView notice_dialog(const app::App& app, const Dispatch& dispatch);
DialogView fix_time_result_dialog(const app::App& app, const Dispatch& dispatch);
DialogView unsaved_changes_dialog(const app::App& app, const Dispatch& dispatch);
DialogView settings_dialog(const app::App& app, const Dispatch& dispatch);
DialogView import_workout_dialog(const app::App& app, const Dispatch& dispatch);
DialogView about_dialog(const app::App& app, const Dispatch& dispatch);

}  // namespace gui

/*
 * Opens, focuses and closes windows by returning effects, with one optional id per window kind in
 * app.windows as the shared record. Messages come in through update and reach the file-local
 * overloads of on; open_window can also be called from elsewhere with the slot to use.
 */
#include "app/app.h"

namespace app {

Task open_window(App& app, WindowKind kind, std::optional<WindowId>& slot) {
    if (slot) return effect::FocusWindow{*slot};
    // Remembered at once, so a second request before the window has shown
    // focuses it instead of opening another.
    slot = app.allocate_window_id();
    return effect::OpenWindow{*slot, kind};
}

static Task on(App& app, const msg::OpenCalculator&) {
    return open_window(app, WindowKind::Calculator, app.windows.calculator);
}

static Task on(App& app, const msg::WindowOpened& opened) {
    // For a window asked for through open_window the slot is already filled; this also records one
    // that was not.
    switch (opened.kind) {
        case WindowKind::Main: app.windows.main = opened.window; break;
        case WindowKind::Calculator: app.windows.calculator = opened.window; break;
        case WindowKind::Manual: app.windows.manual = opened.window; break;
    }
    return {};
}

static Task on(App& app, const msg::WindowCloseRequested& request) {
    // Passed on as a quit message, so closing the main window and quitting take the same path.
    if (request.window == app.windows.main) return update(app, msg::Quit{});
    return effect::CloseWindow{request.window};
}

static Task on(App& app, const msg::WindowClosed& closed) {
    // Comparing an empty slot with an id gives false, so only the slot that holds this window is
    // reset.
    for (std::optional<WindowId>* slot : {&app.windows.main, &app.windows.calculator, &app.windows.manual})
        if (*slot == closed.window) slot->reset();
    // Must follow the reset above, or the window that just closed would still count as open.
    if (!app.windows.main && !app.windows.calculator && !app.windows.manual) return effect::Exit{};
    return {};
}

Task update(App& app, MessageOf<WindowMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

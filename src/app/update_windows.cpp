/*
 * Tracks windows by one optional id per kind and answers messages with effects to carry out. A
 * slot is filled when a window is asked for or reports that it opened, and is emptied when the
 * window reports that it closed, not when closing is requested.
 */
#include "app/app.h"

namespace app {

Task App::open_window(WindowKind kind, std::optional<WindowId>& slot) {
    if (slot) return effect::FocusWindow{*slot};
    // Remembered at once, so a second request before the window has shown
    // focuses it instead of opening another.
    slot = allocate_window_id();
    return effect::OpenWindow{*slot, kind};
}

Task App::on(const msg::OpenCalculator&) { return open_window(WindowKind::Calculator, windows.calculator); }

Task App::on(const msg::WindowOpened& opened) {
    switch (opened.kind) {
        case WindowKind::Main: windows.main = opened.window; break;
        case WindowKind::Calculator: windows.calculator = opened.window; break;
        case WindowKind::Manual: windows.manual = opened.window; break;
    }
    return {};
}

Task App::on(const msg::WindowCloseRequested& request) {
    // The main window closes by way of the quit handler, which decides what follows.
    if (request.window == windows.main) return on(msg::Quit{});
    return effect::CloseWindow{request.window};
}

Task App::on(const msg::WindowClosed& closed) {
    for (std::optional<WindowId>* slot : {&windows.main, &windows.calculator, &windows.manual})
        if (*slot == closed.window) slot->reset();
    // The run goes on after the main window has closed while the calculator or the manual is still
    // open.
    if (!windows.main && !windows.calculator && !windows.manual) return effect::Exit{};
    return {};
}

}  // namespace app

#include "app/app.h"

namespace app {

static Task on(App& app, const msg::OpenManual&) {
    // The pages are listed afresh each time the window opens, so pages added
    // meanwhile show up; an open window is only brought forward.
    if (!app.windows.manual) {
        app.manual.entries = io::load_manual_entries(app.manual.docs_folder);
        app.manual.selected.reset();
        app.manual.content.clear();
        app.manual.error.reset();
    }
    return open_window(app, WindowKind::Manual, app.windows.manual);
}

static Task on(App& app, const msg::ManualDocSelected& selected) {
    auto text = io::load_markdown_file(app.manual.docs_folder, selected.file_name);
    if (text) {
        app.manual.content = std::move(*text);
        app.manual.error.reset();
    } else {
        app.manual.content.clear();
        app.manual.error = "Could not load " + selected.file_name + ": " + text.message();
    }
    app.manual.selected = selected.file_name;
    return {};
}

// Links are not followed: the manual never opens a browser or another file.
static Task on(App&, const msg::ManualLinkClicked&) { return {}; }

Task update(App& app, MessageOf<ManualMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

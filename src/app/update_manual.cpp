#include "app/app.h"
#include "util/logging.h"

namespace app {

Task App::on(const msg::OpenManual&) {
    // The pages are listed afresh each time the window opens, so pages added
    // meanwhile show up; an open window is only brought forward.
    if (!windows.manual) {
        manual.entries = io::load_manual_entries(files.docs_folder);
        manual.selected.reset();
        manual.content.clear();
        manual.error.reset();
    }
    return open_window(WindowKind::Manual, windows.manual);
}

Task App::on(const msg::ManualDocSelected& selected) {
    auto text = io::load_markdown_file(files.docs_folder, selected.file_name);
    if (text) {
        util::logger("pacewright::app")
            .debug("Showing the manual page {} ({} bytes)", selected.file_name, text->size());
        manual.content = std::move(*text);
        manual.error.reset();
    } else {
        manual.content.clear();
        manual.error = "Could not load " + selected.file_name + ": " + text.message();
    }
    manual.selected = selected.file_name;
    return {};
}

// Links are not followed: the manual never opens a browser or another file.
Task App::on(const msg::ManualLinkClicked&) { return {}; }

}  // namespace app

/*
 * Shows a notice whose title and text both come from the app state. The header is built with an
 * empty title, and its first label is looked up and kept, so that each render can set the title as
 * well as the text.
 */
#include <QLabel>

#include "gui/dialogs/dialogs.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"
#include "gui/kit/wrapped_text.h"

namespace gui {

DialogView notice_dialog(const app::App& app, const Dispatch& dispatch) {
    QWidget* header = layout::dialog_header({}, {}, msg::CloseModal{}, dispatch);
    auto* title = header->findChild<QLabel*>();
    auto* text = new WrappedText;
    QWidget* frame = layout::dialog(layout::DialogSize::Small, header, text);
    DialogView view{frame, [title, text](const app::App& state) {
                        set_text(title, qt_text(state.feedback.notice_title));
                        text->set_text(qt_text(state.feedback.notice_text));
                    }};
    view.render(app);
    return view;
}

}  // namespace gui

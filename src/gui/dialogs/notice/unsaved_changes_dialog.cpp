/*
 * Asks what to do with unsaved changes before going on, offering to save, discard or cancel. Each
 * button only dispatches its message; the question itself is worked out from the state at each
 * render.
 */
#include <QLabel>
#include <QPushButton>

#include "gui/dialogs/dialogs.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"

namespace gui {
namespace {

QString unsaved_changes_text(const app::App& app) {
    // Without an open plan the name is empty and the sentence shows an empty pair of quotes, so a
    // render after the plan has closed does not dereference null.
    const std::string name = app.plan.current ? app.plan.current->m_name : std::string();
    return QStringLiteral("Unsaved changes to “%1” will be lost if you don't save them.").arg(qt_text(name));
}

}  // namespace

DialogView unsaved_changes_dialog(const app::App& app, const Dispatch& dispatch) {
    QLabel* text = layout::plain_text({});
    text->setWordWrap(true);
    QWidget* buttons =
        layout::alert_buttons(layout::modal_button(QStringLiteral("Save"), msg::SaveAndContinue{}, dispatch),
                              layout::modal_button(QStringLiteral("Don't Save"), msg::DiscardAndContinue{}, dispatch),
                              layout::modal_button(QStringLiteral("Cancel"), msg::CloseModal{}, dispatch));
    QWidget* frame =
        layout::dialog(layout::DialogSize::Small, layout::alert_header(QStringLiteral("Save Changes?")), text, buttons);
    DialogView view{frame, [text](const app::App& state) { set_text(text, unsaved_changes_text(state)); }};
    view.render(app);
    return view;
}

}  // namespace gui

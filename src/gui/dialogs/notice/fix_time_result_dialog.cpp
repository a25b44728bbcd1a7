/*
 * Shows the outcome of fixing activity times in a small dialog without action buttons; each render
 * reads the text from the state again and uses a fixed sentence when there is no result.
 */
#include <QLabel>

#include "gui/dialogs/dialogs.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"

namespace gui {

DialogView fix_time_result_dialog(const app::App& app, const Dispatch& dispatch) {
    QWidget* header = layout::dialog_header(QStringLiteral("Fix Activity Times"), {}, msg::CloseModal{}, dispatch);
    QLabel* text = layout::plain_text({});
    text->setWordWrap(true);
    QWidget* frame = layout::dialog(layout::DialogSize::Small, header, text);
    DialogView view{
        frame, [text](const app::App& state) {
            set_text(text, qt_text(state.activity_times.fix_time_result.value_or("No plan is currently loaded.")));
        }};
    view.render(app);
    return view;
}

}  // namespace gui

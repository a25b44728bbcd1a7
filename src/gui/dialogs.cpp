#include "gui/dialogs.h"

namespace gui {

DialogView build_dialog(app::Modal modal, const app::App& app, const Dispatch& dispatch) {
    switch (modal) {
        case app::Modal::Notice: return notice_dialog(app, dispatch);
        case app::Modal::UnsavedChanges: return unsaved_changes_dialog(app, dispatch);
        default: return {};
    }
}

}  // namespace gui

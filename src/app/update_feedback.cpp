#include "app/app.h"

namespace app {

Task App::show_toast(std::string text) {
    ++feedback.toast_counter;
    feedback.toast_text = std::move(text);
    return effect::SendLater{kToastDuration, msg::DismissToast{feedback.toast_counter}};
}

void App::show_notice(std::string title, std::string text) {
    feedback.notice_title = std::move(title);
    feedback.notice_text = std::move(text);
    dialog.modal = Modal::Notice;
}

Task App::on(const msg::CloseModal&) {
    Task task;
    if (garmin.link.reading) task = effect::CancelJob{*garmin.link.reading};
    dialog.modal.reset();
    dialog.pending_action.reset();
    // The dialogs that edit a copy of plan data forget it here; the others
    // keep their drafts until they are opened again.
    workout_dialogs.edit = {};
    workout_dialogs.move = {};
    workout_dialogs.duplicate = {};
    garmin.link = {};
    settings.error_text.clear();
    clear_import_workout_state();
    athlete.error.reset();
    return task;
}

Task App::on(const msg::DismissToast& dismiss) {
    if (dismiss.counter == feedback.toast_counter) feedback.toast_text.reset();
    return {};
}

}  // namespace app

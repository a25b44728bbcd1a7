/*
 * Shows toasts and notices and closes whichever dialog is open, dropping the drafts tied to it.
 */
#include "app/app.h"

namespace app {

Task App::show_toast(std::string text) {
    // The delayed dismissal carries this number. If toast 2 replaces toast 1, the dismissal for 1
    // no longer matches the counter and toast 2 stays for its full time.
    ++feedback.toast_counter;
    feedback.toast_text = std::move(text);
    return effect::SendLater{kToastDuration, msg::DismissToast{feedback.toast_counter}};
}

void App::show_notice(std::string title, std::string text) {
    feedback.notice_title = std::move(title);
    feedback.notice_text = std::move(text);
    dialog.modal = Modal::Notice;
}

static Task on(App& app, const msg::CloseModal&) {
    Task task;
    // The job ids live in the states reset below, so the cancellations must be collected first.
    if (app.garmin.link.reading) task = effect::CancelJob{*app.garmin.link.reading};
    if (app.match_runs.reading) task.then(effect::CancelJob{*app.match_runs.reading});
    app.dialog.close();
    // Closing the dialog also abandons the action that was waiting for its answer.
    app.dialog.pending_action.reset();
    // The dialogs that edit a copy of plan data forget it here; the others
    // keep their drafts until they are opened again.
    app.workout_dialogs.edit = {};
    app.workout_dialogs.move = {};
    app.workout_dialogs.duplicate = {};
    app.garmin.link = {};
    app.match_runs = {};
    app.settings.error_text.clear();
    app.import_workout = {};
    app.athlete.error.reset();
    return task;
}

static Task on(App& app, const msg::DismissToast& dismiss) {
    if (dismiss.counter == app.feedback.toast_counter) app.feedback.toast_text.reset();
    return {};
}

Task update(App& app, MessageOf<DialogMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

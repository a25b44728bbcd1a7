#include "gui/dialogs/dialogs.h"

namespace gui {

DialogView build_dialog(app::Modal modal, const app::App& app, const Dispatch& dispatch) {
    switch (modal) {
        case app::Modal::NewWorkout: return new_workout_dialog(app, dispatch);
        case app::Modal::EditWorkout: return edit_workout_dialog(app, dispatch);
        case app::Modal::Filter: return filter_dialog(app, dispatch);
        case app::Modal::Summary: return summary_dialog(app, dispatch);
        case app::Modal::BlockSummary: return block_summary_dialog(app, dispatch);
        case app::Modal::PlanValidation: return plan_validation_dialog(app, dispatch);
        case app::Modal::User: return user_dialog(app, dispatch);
        case app::Modal::MoveWorkout: return move_workout_dialog(app, dispatch);
        case app::Modal::DuplicateWorkout: return duplicate_workout_dialog(app, dispatch);
        case app::Modal::Competitions: return competitions_dialog(app, dispatch);
        case app::Modal::Calendar: return calendar_dialog(app, dispatch);
        case app::Modal::Progress: return progress_dialog(app, dispatch);
        case app::Modal::Notice: return notice_dialog(app, dispatch);
        case app::Modal::UnsavedChanges: return unsaved_changes_dialog(app, dispatch);
        case app::Modal::Settings: return settings_dialog(app, dispatch);
        case app::Modal::ImportWorkout: return import_workout_dialog(app, dispatch);
        case app::Modal::About: return about_dialog(app, dispatch);
        case app::Modal::FixTimeResult: return fix_time_result_dialog(app, dispatch);
        case app::Modal::GarminDownload: return garmin_download_dialog(app, dispatch);
        case app::Modal::LinkGarminActivity: return link_garmin_activity_dialog(app, dispatch);
        case app::Modal::MatchRuns: return match_runs_dialog(app, dispatch);
    }
    return {};
}

}  // namespace gui

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/args.h"
#include "app/calculator/calculator_state.h"
#include "app/calendar.h"
#include "app/competition_draft.h"
#include "app/date_picker/date_picker.h"
#include "app/field_setter.h"
#include "app/file_locations.h"
#include "app/garmin_state.h"
#include "app/history.h"
#include "app/message.h"
#include "app/modal.h"
#include "app/plan_action.h"
#include "app/platform.h"
#include "app/task.h"
#include "app/user_drafts.h"
#include "app/window.h"
#include "app/placement/workout_placement.h"
#include "app/workout_drafts.h"
#include "calculators/plan_filter.h"
#include "io/manual_docs.h"
#include "io/plan_export.h"
#include "model/plan.h"
#include "model/settings.h"
#include "model/user.h"

namespace app {

struct WindowsState {
    std::optional<WindowId> main;
    std::optional<WindowId> calculator;
    std::optional<WindowId> manual;
    ThemeMode theme = ThemeMode::Light;
    WindowId next_id = 1;
};

struct PlanState {
    std::optional<model::Plan> current;
    // The plan as last loaded, created or written; the plan is dirty when the
    // two differ.
    std::optional<model::Plan> saved;
    std::optional<std::string> path;
    // What the plan name field shows; a new plan keeps its stored name "New
    // Plan" while this stays empty until the user types.
    std::string name_text;
    bool start_picker_open = false;
    bool end_picker_open = false;
};

template <>
struct DatePickerOf<PlanStartPicker> {
    static void set_open(App& app, NoRow, bool open);
    static void set_day(App& app, NoRow, util::Date day);
};

template <>
struct DatePickerOf<PlanEndPicker> {
    static void set_open(App& app, NoRow, bool open);
    static void set_day(App& app, NoRow, util::Date day);
};

struct DialogState {
    std::optional<Modal> modal;
    std::optional<PlanAction> pending_action;
};

// Message M shows a dialog whose opening prepares nothing: the filter,
// summary and report dialogs read the plan on every redraw, and the others
// keep their own state between openings.
template <class M, Modal Shown>
struct Opens {
    using Message = M;
    using State = DialogState;

    static void apply(DialogState& dialog, const M&) { dialog.modal = Shown; }
};

template <>
struct FieldsOf<DialogState> {
    using type =
        TypeList<Opens<msg::OpenFilterDialog, Modal::Filter>, Opens<msg::OpenSummaryDialog, Modal::Summary>,
                 Opens<msg::OpenPlanValidationDialog, Modal::PlanValidation>, Opens<msg::OpenAboutDialog, Modal::About>,
                 Opens<msg::OpenNewWorkoutDialog, Modal::NewWorkout>>;
};

template <>
struct FieldsOf<WindowsState> {
    using type = TypeList<Field<&msg::SystemThemeChanged::mode, &WindowsState::theme>>;
};

struct FeedbackState {
    std::optional<std::string> toast_text;
    // Each toast gets the next number; a dismissal only clears the toast it
    // was started for.
    std::uint64_t toast_counter = 0;
    std::string notice_title;
    std::string notice_text;
};

struct SettingsState {
    model::Settings active;
    std::string days_in_block_text = "7";
    model::ValidationSettings draft_validation;
    std::string error_text;
};

template <>
struct FieldsOf<SettingsState> {
    using type = TypeList<
        Field<&msg::SettingsBlockCountPerPeriodChanged::value, &SettingsState::draft_validation,
              &model::ValidationSettings::m_block_count_per_period>,
        Field<&msg::SettingsBlockVolumeIncrementChanged::value, &SettingsState::draft_validation,
              &model::ValidationSettings::m_block_volume_increments>,
        Field<&msg::SettingsLongestRunShareChanged::value, &SettingsState::draft_validation,
              &model::ValidationSettings::m_longest_run_share>,
        Field<&msg::SettingsShortRepeatedRunCapChanged::value, &SettingsState::draft_validation,
              &model::ValidationSettings::m_short_repeated_run_cap>,
        Field<&msg::SettingsThresholdRunShareChanged::value, &SettingsState::draft_validation,
              &model::ValidationSettings::m_threshold_run_share>,
        Field<&msg::SettingsMaxIntensityRunShareChanged::value, &SettingsState::draft_validation,
              &model::ValidationSettings::m_max_intensity_run_share>,
        Field<&msg::SettingsDeloadBlockPerPeriodToggled::enabled, &SettingsState::draft_validation,
              &model::ValidationSettings::m_deload_block_per_period, &model::ToggleRuleConfig::m_enabled>,
        Field<&msg::SettingsTaperBeforeCompetitionToggled::enabled, &SettingsState::draft_validation,
              &model::ValidationSettings::m_taper_before_competition, &model::ToggleRuleConfig::m_enabled>,
        Field<&msg::SettingsTaperAfterCompetitionToggled::enabled, &SettingsState::draft_validation,
              &model::ValidationSettings::m_taper_after_competition, &model::ToggleRuleConfig::m_enabled>,
        Field<&msg::SettingsWorkoutDateWithinBlockToggled::enabled, &SettingsState::draft_validation,
              &model::ValidationSettings::m_workout_date_within_block, &model::ToggleRuleConfig::m_enabled>,
        Field<&msg::SettingsPlannedActivityTimeConsistencyToggled::enabled, &SettingsState::draft_validation,
              &model::ValidationSettings::m_planned_activity_time_consistency, &model::ToggleRuleConfig::m_enabled>,
        Field<&msg::SettingsCompletedActivityTimeConsistencyToggled::enabled, &SettingsState::draft_validation,
              &model::ValidationSettings::m_completed_activity_time_consistency, &model::ToggleRuleConfig::m_enabled>>;
};

struct PlanTableState {
    std::set<std::uint32_t> collapsed_periods;
    std::set<std::pair<std::uint32_t, std::uint32_t>> collapsed_blocks;
    // Workout index -> its date pop-up is open.
    std::map<std::size_t, bool> open_date_pickers;
};

// Only a row of a workout the plan has opens its pop-up.
template <>
struct DatePickerOf<WorkoutRowPicker> {
    static void set_open(App& app, std::size_t workout, bool open);
    static void set_day(App& app, std::size_t workout, util::Date day);
};

struct FilterState {
    // What the plan table shows; never saved.
    calculators::PlanFilter plan_filter;
};

template <>
struct FieldsOf<FilterState> {
    using type =
        TypeList<Reset<msg::ResetFilter, &FilterState::plan_filter>,
                 Field<&msg::FilterPeriodChanged::period, &FilterState::plan_filter, &calculators::PlanFilter::period>,
                 Field<&msg::FilterBlockChanged::block, &FilterState::plan_filter, &calculators::PlanFilter::block>,
                 Field<&msg::FilterActivityDoneChanged::done_state, &FilterState::plan_filter,
                       &calculators::PlanFilter::done_state>>;
};

// The block detail dialog's choice. It outlives the dialog and is cleared
// when the dialog opens again; a choice the plan no longer has stays chosen.
struct ReportsState {
    std::optional<std::uint32_t> block_detail_period;
    std::optional<std::uint32_t> block_detail_block;
};

template <>
struct FieldsOf<ReportsState> {
    using type = TypeList<Field<&msg::BlockSummaryBlockChanged::value, &ReportsState::block_detail_block>>;
};

struct WorkoutDialogsState {
    NewWorkoutForm new_workout;
    EditWorkoutDraft edit;
    WorkoutPlacement move;
    WorkoutPlacement duplicate;
};

// The new-workout form's fields only store what was chosen or typed; the
// texts are read when an activity or the workout is added. The edit dialog's
// fields change its copy of the workout, when it has one.
template <>
struct FieldsOf<WorkoutDialogsState> {
    using type = TypeList<
        Field<&msg::NewWorkoutTypeChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::type>,
        Field<&msg::NewWorkoutGoalChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::goal>,
        Field<&msg::NewWorkoutKindChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::kind>,
        Field<&msg::NewActivityPartChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::part>,
        Field<&msg::NewActivityIntensityChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::intensity>,
        Field<&msg::NewBlockNumberChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::block_number>,
        Field<&msg::NewPeriodNumberChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::period_number>,
        Field<&msg::NewDurationMinutesChanged::text, &WorkoutDialogsState::new_workout, &NewWorkoutForm::duration_text>,
        Field<&msg::NewDistanceChanged::text, &WorkoutDialogsState::new_workout, &NewWorkoutForm::distance_text>,
        Field<&msg::NewPaceChanged::text, &WorkoutDialogsState::new_workout, &NewWorkoutForm::pace_text>,
        Field<&msg::NewActivityNotesChanged::text, &WorkoutDialogsState::new_workout, &NewWorkoutForm::activity_notes>,
        Field<&msg::NewActivityRepsChanged::value, &WorkoutDialogsState::new_workout, &NewWorkoutForm::sets>,
        Field<&msg::NewWorkoutNotesChanged::text, &WorkoutDialogsState::new_workout, &NewWorkoutForm::workout_notes>,
        Field<&msg::EditWorkoutTypeChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_type>,
        Field<&msg::EditWorkoutGoalChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_goal>,
        Field<&msg::EditWorkoutKindChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_kind>,
        Field<&msg::EditWorkoutBlockChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_block_number>,
        Field<&msg::EditWorkoutPeriodChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_period_number>,
        Field<&msg::EditWorkoutNotesChanged::text, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_notes>,
        Field<&msg::EditWorkoutAvgHeartRateChanged::text, &WorkoutDialogsState::edit,
              &EditWorkoutDraft::heart_rate_text>,
        Field<&msg::EditActivityPartChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_part>,
        Field<&msg::EditActivityIntensityChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_intensity>,
        Field<&msg::EditActivityDurationChanged::seconds, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_duration>,
        Field<&msg::EditActivityDistanceChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_distance>,
        Field<&msg::EditActivityRepsChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_num_reps>,
        Field<&msg::EditActivityRepsCompletedChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_num_reps_completed>,
        Field<&msg::EditActivityTargetPaceChanged::seconds, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_target_pace>,
        Field<&msg::EditActivityTimeNeededChanged::seconds, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_time_needed>,
        Field<&msg::EditActivityDistanceCoveredChanged::value, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_distance_covered>,
        Field<&msg::EditActivityPaceAchievedChanged::seconds, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_pace_achieved>,
        Field<&msg::EditActivityNotesChanged::text, &WorkoutDialogsState::edit, &EditWorkoutDraft::workout,
              &model::Workout::m_activities, AtRow{}, &model::Activity::m_notes>>;
};

// The day goes into the dialog's copy of the workout.
template <>
struct DatePickerOf<EditWorkoutPicker> {
    static void set_open(App& app, NoRow, bool open);
    static void set_day(App& app, NoRow, std::optional<util::Date> day);
};

struct CompetitionsState {
    CompetitionDraft draft;
};

template <>
struct FieldsOf<CompetitionsState> {
    using type = TypeList<
        Field<&msg::NewCompetitionNameChanged::text, &CompetitionsState::draft, &CompetitionDraft::name_text>,
        Field<&msg::NewCompetitionDateChanged::text, &CompetitionsState::draft, &CompetitionDraft::date_text>,
        Field<&msg::NewCompetitionImportanceChanged::value, &CompetitionsState::draft, &CompetitionDraft::importance>,
        Field<&msg::NewCompetitionDisciplineSportChanged::value, &CompetitionsState::draft,
              &CompetitionDraft::new_discipline_sport>>;
};

// Copying workouts from another plan file: the plan read from it, the
// workouts ticked and where the copies go.
struct ImportWorkoutState {
    std::optional<model::Plan> plan;
    std::optional<std::string> error;
    std::set<std::size_t> selection;
    std::uint32_t period = 1;
    std::uint32_t block = 1;
};

template <>
struct FieldsOf<ImportWorkoutState> {
    using type = TypeList<Field<&msg::ImportWorkoutPeriodChanged::value, &ImportWorkoutState::period>,
                          Field<&msg::ImportWorkoutBlockChanged::value, &ImportWorkoutState::block>>;
};

struct GarminState {
    GarminDownloadState download;
    GarminLinkState link;
};

struct ActivityTimesState {
    // What the last "Fix Activity Times" did, for its result dialog.
    std::optional<std::string> fix_time_result;
};

struct ManualState {
    std::vector<io::ManualDocEntry> entries;
    std::optional<std::string> selected;
    // The chosen page's Markdown text; the window lays it out.
    std::string content;
    std::optional<std::string> error;
};

struct CalendarState {
    // Always the first day of the month on display.
    util::Date shown_month = util::make_date(1970, 1, 1);
    // The day whose agenda is shown; the shown month's first day when absent.
    std::optional<util::Date> selected_day;
};

inline constexpr std::chrono::milliseconds kToastDuration{4000};

// The whole state of the running program. It changes only in update(), on
// the GUI thread, one message at a time; windows draw themselves from it.
class App {
public:
    struct Booted;
    // Fills every field with its default, reads the settings file and the
    // plan named on the command line, and asks for the main window. The
    // files named on the command line take the place of those in `files`.
    static Booted boot(const Args& args, Platform platform, FileLocations files);

    explicit App(Platform platform) : m_platform(std::move(platform)) {}

    Task update(const Message& message);

    std::string title(WindowId window) const;
    bool has_unsaved_changes() const;
    // The open plan, or nullptr.
    const model::Plan* current_plan() const { return plan.current ? &*plan.current : nullptr; }
    // The plan's workout at `workout`, or nullptr when no plan is open or the
    // index is out of range.
    const model::Workout* table_workout(std::size_t workout) const;

    // The local calendar date.
    util::Date today() const;

    // The calendar: the plan's entries in day order (none without a plan),
    // and the day whose agenda is shown.
    std::vector<CalendarEntry> calendar_entries() const;
    util::Date calendar_agenda_day() const;

    Task show_toast(std::string text);

    // The workout and the activity chosen in the link dialog, or nullptr
    // when none is chosen or the choice names nothing.
    const model::Workout* link_workout() const;
    const fit_activity::FitActivitySummary* link_activity() const;
    void show_notice(std::string title, std::string text);

    // The unsaved-changes guard: runs the action when the plan is clean,
    // otherwise asks "Save Changes?" first.
    Task request(PlanAction action);
    Task run_action(PlanAction action);
    void set_loaded_plan(model::Plan plan, std::optional<std::string> path);
    void close_plan();
    // True when the plan was written.
    bool save_plan(bool always_ask);

    // Where the settings, profiles, downloads and manual pages are.
    FileLocations files;
    WindowsState windows;
    PlanState plan;
    History history;
    DialogState dialog;
    FeedbackState feedback;
    AthleteState athlete;
    SettingsState settings;
    PlanTableState plan_table;
    FilterState filter;
    WorkoutDialogsState workout_dialogs;
    CompetitionsState competitions;
    ImportWorkoutState import_workout;
    GarminState garmin;
    ActivityTimesState activity_times;
    ReportsState reports;
    CalendarState calendar;
    CalculatorState calculator;
    ManualState manual;

private:
    Task update_inner(const Message& message);
    void undo();
    void redo();
    void show_waiting_garmin_dialog();
    WindowId allocate_window_id() { return windows.next_id++; }
    JobId allocate_job_id() { return m_next_job_id++; }
    Task open_window(WindowKind kind, std::optional<WindowId>& slot);

    // update_feedback.cpp
    Task on(const msg::CloseModal&);
    Task on(const msg::DismissToast&);
    // update_plan_file.cpp
    Task on(const msg::NewPlan&);
    Task on(const msg::OpenPlan&);
    Task on(const msg::SavePlan&);
    Task on(const msg::SavePlanAs&);
    Task on(const msg::Quit&);
    Task on(const msg::ClosePlan&);
    Task on(const msg::SaveAndContinue&);
    Task on(const msg::DiscardAndContinue&);
    // update_windows.cpp
    Task on(const msg::OpenCalculator&);
    Task on(const msg::WindowOpened&);
    Task on(const msg::WindowCloseRequested&);
    Task on(const msg::WindowClosed&);
    // update_plan_header.cpp
    Task on(const msg::PlanNameChanged&);
    // update_filter.cpp
    Task on(const msg::FilterWorkoutTypeToggled&);
    Task on(const msg::FilterActivityPartToggled&);
    // update_reports.cpp
    Task on(const msg::OpenBlockSummaryDialog&);
    Task on(const msg::BlockSummaryPeriodChanged&);
    // update_exports.cpp
    Task on(const msg::ExportGarminWorkouts&);
    Task on(const msg::ExportHtml&);
    Task on(const msg::GarminWorkoutsExported&);
    Task on(const msg::PlanFileExported&);
    Task on(const msg::ExportCalendar&);
    // The save dialog and the report shared by the single-file exports.
    Task export_plan_file(const io::PlanExportFormat& format);
    // update_plan_table.cpp
    Task on(const msg::PeriodCollapsedChanged&);
    Task on(const msg::BlockCollapsedChanged&);
    Task on(const msg::BlockStatusChanged&);
    Task on(const msg::WorkoutSessionSlotChanged&);
    Task on(const msg::WorkoutNotesChanged&);
    Task on(const msg::WorkoutAvgHeartRateChanged&);
    Task on(const msg::DeleteWorkout&);
    Task on(const msg::ActivityRepsCompletedChanged&);
    Task on(const msg::ActivityTimeNeededChanged&);
    Task on(const msg::ActivityDistanceCoveredChanged&);
    Task on(const msg::ActivityPaceAchievedChanged&);
    const model::Activity* table_activity(std::size_t workout, std::size_t activity) const;
    model::Activity& edit_table_activity(std::size_t workout, std::size_t activity);
    // update_workout_dialogs.cpp
    Task on(const msg::AddNewActivity&);
    Task on(const msg::RemoveNewActivity&);
    Task on(const msg::AddWorkoutToPlan&);
    Task on(const msg::OpenEditWorkoutDialog&);
    Task on(const msg::EditWorkout&);
    Task on(const msg::EditWorkoutSelectionChanged&);
    Task on(const msg::EditWorkoutSessionSlotChanged&);
    Task on(const msg::ConfirmEditWorkout&);
    Task on(const msg::CancelEditWorkout&);
    // update_settings.cpp
    Task on(const msg::OpenSettingsDialog&);
    Task on(const msg::SettingsDaysInBlockChanged&);
    Task on(const msg::SaveSettings&);
    // update_import_workouts.cpp
    Task on(const msg::OpenImportWorkoutDialog&);
    Task on(const msg::ImportWorkoutToggled&);
    Task on(const msg::ImportSelectAll&);
    Task on(const msg::ImportSelectNone&);
    Task on(const msg::ConfirmImportWorkouts&);
    void clear_import_workout_state();
    // update_manual.cpp
    Task on(const msg::OpenManual&);
    Task on(const msg::ManualDocSelected&);
    Task on(const msg::ManualLinkClicked&);
    // update_activity_times.cpp
    Task on(const msg::FixActivityTimes&);
    // update_user.cpp
    Task on(const msg::OpenUserDialog&);
    Task on(const msg::LoadUserFile&);
    Task on(const msg::SaveUser&);
    // update_competitions.cpp
    Task on(const msg::OpenCompetitionsDialog&);
    Task on(const msg::NewCompetitionDisciplineDistanceChanged&);
    Task on(const msg::AddCompetitionDiscipline&);
    Task on(const msg::RemoveCompetitionDiscipline&);
    Task on(const msg::AddCompetition&);
    Task on(const msg::EditCompetition&);
    Task on(const msg::UpdateCompetition&);
    Task on(const msg::CancelCompetitionEdit&);
    Task on(const msg::DeleteCompetition&);
    void reset_competition_draft() { competitions.draft = {}; }
    void start_editing_competition(std::size_t index);
    // update_calendar.cpp
    Task on(const msg::OpenCalendarDialog&);
    Task on(const msg::CalendarPreviousMonth&);
    Task on(const msg::CalendarNextMonth&);
    Task on(const msg::CalendarDaySelected&);
    void open_calendar_dialog();
    void focus_calendar_month(util::Date month);
    // update_garmin_download.cpp
    Task on(const msg::StartGarminDownload&);
    Task on(const msg::GarminDownloadProgress&);
    Task on(const msg::CancelGarminDownload&);
    Task on(const msg::GarminDownloadFinished&);
    // update_garmin_link.cpp
    Task on(const msg::OpenLinkGarminActivityDialog&);
    Task on(const msg::CachedActivitiesRead&);
    Task on(const msg::LinkGarminWorkoutSelectionChanged&);
    Task on(const msg::LinkGarminActivitySelectionChanged&);
    Task on(const msg::LinkGarminActivity&);
    Task on(const msg::UnlinkGarminActivity&);
    void clear_link_garmin_state();
    // update_keyboard.cpp
    Task on(const msg::FocusNext&);
    Task on(const msg::FocusPrevious&);

    Platform m_platform;
    JobId m_next_job_id = 1;
};

struct App::Booted {
    App app;
    Task task;
};

// The suggested file name, without extension, for saving a plan named
// `name_text`: unsafe characters become underscores; an empty name gives
// "plan-" and the local date and time.
std::string plan_file_base(const std::string& name_text, const std::tm& local_time);

}  // namespace app

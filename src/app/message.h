#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/calculator/calculator_messages.h"
#include "app/date_picker/date_picker_messages.h"
#include "app/one_of.h"
#include "app/placement/placement_messages.h"
#include "app/plan_action.h"
#include "app/shortcut_action.h"
#include "app/type_list.h"
#include "app/window.h"
#include "calculators/plan_filter.h"
#include "garmin/sync_summary.h"
#include "io/cached_activities.h"
#include "model/activity.h"
#include "model/activity_intensity.h"
#include "model/activity_part.h"
#include "model/block_status.h"
#include "model/competition_importance.h"
#include "model/session_slot.h"
#include "model/validation_settings.h"
#include "model/workout_goal.h"
#include "model/workout_kind.h"
#include "model/workout_type.h"
#include "util/date.h"
#include "util/result.h"

namespace app {

// The day pop-ups besides the move and duplicate dialogs' own.
struct PlanStartPicker {};
struct PlanEndPicker {};
struct WorkoutRowPicker {};
struct EditWorkoutPicker {};

}  // namespace app

// Everything that can happen to the program, one small struct each, named for
// what happened. Indices: `workout` into the plan's workouts, `activity` into
// that workout's activities, `competition` into the plan's competitions, `row`
// into a dialog's own list.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off

using Text = std::string;
using Index = std::size_t;

// Dialogs and feedback.
struct CloseModal {};
struct DismissToast { std::uint64_t counter = 0; };

// Plan file lifecycle and history.
struct NewPlan {};
struct OpenPlan {};
struct SavePlan {};
struct SavePlanAs {};
struct Quit {};
struct ClosePlan {};
struct Undo {};
struct Redo {};
struct SaveAndContinue {};
struct DiscardAndContinue {};

// Windows, theme and the plan header.
struct OpenCalculator {};
struct WindowOpened { app::WindowKind kind = app::WindowKind::Main; app::WindowId window = 0; };
struct WindowClosed { app::WindowId window = 0; };
struct PlanNameChanged { Text text; };
using ShowPlanStartDatePicker = ShowDatePicker<app::PlanStartPicker>;
using CancelPlanStartDatePicker = CancelDatePicker<app::PlanStartPicker>;
using SubmitPlanStartDate = SubmitDate<app::PlanStartPicker>;
using ShowPlanEndDatePicker = ShowDatePicker<app::PlanEndPicker>;
using CancelPlanEndDatePicker = CancelDatePicker<app::PlanEndPicker>;
using SubmitPlanEndDate = SubmitDate<app::PlanEndPicker>;
struct OpenManual {};
struct WindowCloseRequested { app::WindowId window = 0; };
// No value: the desktop states no preference.
struct SystemThemeChanged { std::optional<app::ThemeMode> mode; };

// Plan table.
struct WorkoutNotesChanged { Index workout = 0; Text text; };
struct WorkoutAvgHeartRateChanged { Index workout = 0; Text text; };
struct ActivityRepsCompletedChanged { Index workout = 0; Index activity = 0; std::uint32_t value = 0; };
struct ActivityTimeNeededChanged { Index workout = 0; Index activity = 0; Text text; };
struct ActivityDistanceCoveredChanged { Index workout = 0; Index activity = 0; Text text; };
struct ActivityPaceAchievedChanged { Index workout = 0; Index activity = 0; Text text; };
struct DeleteWorkout { Index workout = 0; };
struct BlockCollapsedChanged { std::uint32_t period = 0; std::uint32_t block = 0; bool collapsed = false; };
struct BlockStatusChanged { std::uint32_t period = 0; std::uint32_t block = 0; model::BlockStatus status{}; };
struct PeriodCollapsedChanged { std::uint32_t period = 0; bool collapsed = false; };
// Each row of the table has its own pop-up.
template <> struct ShowDatePicker<app::WorkoutRowPicker> { Index workout = 0; };
template <> struct CancelDatePicker<app::WorkoutRowPicker> { Index workout = 0; };
template <> struct SubmitDate<app::WorkoutRowPicker> { Index workout = 0; util::Date date; };
using ShowWorkoutDatePicker = ShowDatePicker<app::WorkoutRowPicker>;
using CancelWorkoutDatePicker = CancelDatePicker<app::WorkoutRowPicker>;
using SubmitWorkoutDate = SubmitDate<app::WorkoutRowPicker>;
struct WorkoutSessionSlotChanged { Index workout = 0; model::SessionSlot slot{}; };

// Calendar.
struct OpenCalendarDialog {};
struct CalendarPreviousMonth {};
struct CalendarNextMonth {};
struct CalendarDaySelected { util::Date date; };

// Keyboard.
struct KeyboardShortcut { app::WindowId window = 0; app::ShortcutAction action{}; };
struct FocusNext {};
struct FocusPrevious {};

// New and edit workout dialogs.
struct OpenNewWorkoutDialog {};
struct NewWorkoutTypeChanged { model::WorkoutType value{}; };
struct NewWorkoutGoalChanged { model::WorkoutGoal value{}; };
struct NewWorkoutKindChanged { model::WorkoutKind value{}; };
struct NewActivityPartChanged { model::ActivityPart value{}; };
struct NewActivityIntensityChanged { model::ActivityIntensity value{}; };
struct NewBlockNumberChanged { std::uint32_t value = 0; };
struct NewPeriodNumberChanged { std::uint32_t value = 0; };
struct NewDurationMinutesChanged { Text text; };
struct NewDistanceChanged { Text text; };
struct NewPaceChanged { Text text; };
struct NewActivityNotesChanged { Text text; };
struct NewActivityRepsChanged { std::uint32_t value = 0; };
struct NewWorkoutNotesChanged { Text text; };
struct AddNewActivity {};
// Removes the first activity of the new workout that equals this one.
struct RemoveNewActivity { model::Activity activity; };
struct AddWorkoutToPlan {};
struct OpenEditWorkoutDialog {};
struct EditWorkout { Index workout = 0; };
struct EditWorkoutSelectionChanged { Text text; };
struct EditWorkoutTypeChanged { model::WorkoutType value{}; };
struct EditWorkoutGoalChanged { model::WorkoutGoal value{}; };
struct EditWorkoutKindChanged { model::WorkoutKind value{}; };
struct EditWorkoutBlockChanged { std::uint32_t value = 0; };
struct EditWorkoutPeriodChanged { std::uint32_t value = 0; };
struct EditWorkoutNotesChanged { Text text; };
struct EditWorkoutAvgHeartRateChanged { Text text; };
using ShowEditWorkoutDatePicker = ShowDatePicker<app::EditWorkoutPicker>;
using CancelEditWorkoutDatePicker = CancelDatePicker<app::EditWorkoutPicker>;
using SubmitEditWorkoutDate = SubmitDate<app::EditWorkoutPicker>;
using ClearEditWorkoutDate = ClearDate<app::EditWorkoutPicker>;
struct EditWorkoutSessionSlotChanged { model::SessionSlot value{}; };
struct EditActivityPartChanged { Index row = 0; model::ActivityPart value{}; };
struct EditActivityIntensityChanged { Index row = 0; model::ActivityIntensity value{}; };
struct EditActivityDurationChanged { Index row = 0; std::uint64_t seconds = 0; };
struct EditActivityDistanceChanged { Index row = 0; std::uint64_t value = 0; };
struct EditActivityRepsChanged { Index row = 0; std::uint32_t value = 0; };
struct EditActivityRepsCompletedChanged { Index row = 0; std::uint32_t value = 0; };
struct EditActivityTargetPaceChanged { Index row = 0; std::uint64_t seconds = 0; };
struct EditActivityTimeNeededChanged { Index row = 0; std::uint64_t seconds = 0; };
struct EditActivityDistanceCoveredChanged { Index row = 0; std::uint64_t value = 0; };
struct EditActivityPaceAchievedChanged { Index row = 0; std::uint64_t seconds = 0; };
struct EditActivityNotesChanged { Index row = 0; Text text; };
struct ConfirmEditWorkout {};
struct CancelEditWorkout {};

// Competitions dialog.
struct OpenCompetitionsDialog {};
struct NewCompetitionNameChanged { Text text; };
struct NewCompetitionDateChanged { Text text; };
struct NewCompetitionImportanceChanged { model::CompetitionImportance value{}; };
struct NewCompetitionDisciplineSportChanged { model::WorkoutType value{}; };
struct NewCompetitionDisciplineDistanceChanged { Text text; };
struct AddCompetitionDiscipline {};
struct RemoveCompetitionDiscipline { Index row = 0; };
struct AddCompetition {};
struct EditCompetition { Index competition = 0; };
struct UpdateCompetition {};
struct CancelCompetitionEdit {};
struct DeleteCompetition { Index competition = 0; };

// User profile dialog.
struct OpenUserDialog {};
struct LoadUserFile {};
struct UserNameChanged { Text text; };
struct UserMaxHeartRateChanged { Text text; };
struct UserRestingHeartRateChanged { Text text; };
struct UserLactate2mmolChanged { Text text; };
struct UserLactate3mmolChanged { Text text; };
struct UserPB1kmChanged { Text text; };
struct UserPB5kmChanged { Text text; };
struct UserPB10kmChanged { Text text; };
struct UserPBHalfMarathonChanged { Text text; };
struct UserPBFullMarathonChanged { Text text; };
struct UserZoneMinHeartRateChanged { Index row = 0; Text text; };
struct UserZoneMaxHeartRateChanged { Index row = 0; Text text; };
struct UserZoneMinPaceChanged { Index row = 0; Text text; };
struct UserZoneMaxPaceChanged { Index row = 0; Text text; };
struct SaveUser {};

// Settings dialog.
struct OpenSettingsDialog {};
struct SettingsDaysInBlockChanged { Text text; };
struct SaveSettings {};
struct SettingsBlockCountPerPeriodChanged { model::BlockCountPerPeriodConfig value; };
struct SettingsBlockVolumeIncrementChanged { model::BlockVolumeIncrementConfig value; };
struct SettingsLongestRunShareChanged { model::LongestRunShareConfig value; };
struct SettingsShortRepeatedRunCapChanged { model::ShortRepeatedRunCapConfig value; };
struct SettingsThresholdRunShareChanged { model::ThresholdRunShareConfig value; };
struct SettingsMaxIntensityRunShareChanged { model::MaxIntensityRunShareConfig value; };
struct SettingsDeloadBlockPerPeriodToggled { bool enabled = false; };
struct SettingsTaperBeforeCompetitionToggled { bool enabled = false; };
struct SettingsTaperAfterCompetitionToggled { bool enabled = false; };
struct SettingsWorkoutDateWithinBlockToggled { bool enabled = false; };
struct SettingsPlannedActivityTimeConsistencyToggled { bool enabled = false; };
struct SettingsCompletedActivityTimeConsistencyToggled { bool enabled = false; };

// Filter and summary dialogs; the filter itself.
struct OpenFilterDialog {};
struct OpenSummaryDialog {};
struct FilterWorkoutTypeToggled { model::WorkoutType type{}; bool included = false; };
struct FilterActivityPartToggled { model::ActivityPart part{}; bool included = false; };
struct FilterPeriodChanged { calculators::NumberFilter period; };
struct FilterBlockChanged { calculators::NumberFilter block; };
struct FilterActivityDoneChanged { calculators::ActivityDoneFilter done_state{}; };
struct ResetFilter {};

// Block summary and validation reports.
struct OpenBlockSummaryDialog {};
struct BlockSummaryPeriodChanged { std::uint32_t value = 0; };
struct BlockSummaryBlockChanged { std::uint32_t value = 0; };
struct OpenPlanValidationDialog {};

// Exports and activity times.
struct ExportGarminWorkouts {};
struct ExportHtml {};
struct ExportCalendar {};
// An export ran off the GUI thread: what it wrote, or its error.
struct GarminWorkoutsExported { Text folder; std::size_t file_count = 0; std::optional<Text> error; };
struct PlanFileExported { Text path; std::optional<Text> error; };
struct FixActivityTimes {};

// Importing workouts from another plan.
struct OpenImportWorkoutDialog {};
struct ImportWorkoutToggled { Index workout = 0; bool selected = false; };
struct ImportSelectAll {};
struct ImportSelectNone {};
struct ImportWorkoutPeriodChanged { std::uint32_t value = 0; };
struct ImportWorkoutBlockChanged { std::uint32_t value = 0; };
struct ConfirmImportWorkouts {};

// Garmin download and linking.
struct StartGarminDownload {};
// Runs handled so far of those found, while the sync downloads.
struct GarminDownloadProgress { std::uint64_t done = 0; std::uint64_t total = 0; };
struct CancelGarminDownload {};
struct GarminDownloadFinished { util::Result<garmin::GarminSyncSummary> result = garmin::GarminSyncSummary{}; };
struct OpenLinkGarminActivityDialog {};
// The link dialog's reading of the cache folder ended.
struct CachedActivitiesRead { std::uint64_t job = 0; io::CachedActivities cached; };
struct LinkGarminWorkoutSelectionChanged { Text text; };
struct LinkGarminActivitySelectionChanged { Text text; };
struct LinkGarminActivity {};
struct UnlinkGarminActivity {};

// About dialog and user manual.
struct OpenAboutDialog {};
struct ManualDocSelected { Text file_name; };
// Links in the manual are not followed.
struct ManualLinkClicked { Text target; };

// clang-format on

}  // namespace msg

namespace app {

// Everything that can happen: the messages above, then each feature's own.
using Message = OneOfList<ConcatT<
    TypeList<
        msg::CloseModal, msg::DismissToast, msg::NewPlan, msg::OpenPlan, msg::SavePlan, msg::SavePlanAs, msg::Quit,
        msg::ClosePlan, msg::Undo, msg::Redo, msg::SaveAndContinue, msg::DiscardAndContinue, msg::OpenCalculator,
        msg::WindowOpened, msg::WindowClosed, msg::PlanNameChanged, msg::ShowPlanStartDatePicker,
        msg::CancelPlanStartDatePicker, msg::SubmitPlanStartDate, msg::ShowPlanEndDatePicker,
        msg::CancelPlanEndDatePicker, msg::SubmitPlanEndDate, msg::OpenManual, msg::WindowCloseRequested,
        msg::SystemThemeChanged, msg::WorkoutNotesChanged, msg::WorkoutAvgHeartRateChanged,
        msg::ActivityRepsCompletedChanged, msg::ActivityTimeNeededChanged, msg::ActivityDistanceCoveredChanged,
        msg::ActivityPaceAchievedChanged, msg::DeleteWorkout, msg::BlockCollapsedChanged, msg::BlockStatusChanged,
        msg::PeriodCollapsedChanged, msg::ShowWorkoutDatePicker, msg::CancelWorkoutDatePicker, msg::SubmitWorkoutDate,
        msg::WorkoutSessionSlotChanged, msg::OpenCalendarDialog, msg::CalendarPreviousMonth, msg::CalendarNextMonth,
        msg::CalendarDaySelected, msg::KeyboardShortcut, msg::FocusNext, msg::FocusPrevious, msg::OpenNewWorkoutDialog,
        msg::NewWorkoutTypeChanged, msg::NewWorkoutGoalChanged, msg::NewWorkoutKindChanged, msg::NewActivityPartChanged,
        msg::NewActivityIntensityChanged, msg::NewBlockNumberChanged, msg::NewPeriodNumberChanged,
        msg::NewDurationMinutesChanged, msg::NewDistanceChanged, msg::NewPaceChanged, msg::NewActivityNotesChanged,
        msg::NewActivityRepsChanged, msg::NewWorkoutNotesChanged, msg::AddNewActivity, msg::RemoveNewActivity,
        msg::AddWorkoutToPlan, msg::OpenEditWorkoutDialog, msg::EditWorkout, msg::EditWorkoutSelectionChanged,
        msg::EditWorkoutTypeChanged, msg::EditWorkoutGoalChanged, msg::EditWorkoutKindChanged,
        msg::EditWorkoutBlockChanged, msg::EditWorkoutPeriodChanged, msg::EditWorkoutNotesChanged,
        msg::EditWorkoutAvgHeartRateChanged, msg::ShowEditWorkoutDatePicker, msg::CancelEditWorkoutDatePicker,
        msg::SubmitEditWorkoutDate, msg::ClearEditWorkoutDate, msg::EditWorkoutSessionSlotChanged,
        msg::EditActivityPartChanged, msg::EditActivityIntensityChanged, msg::EditActivityDurationChanged,
        msg::EditActivityDistanceChanged, msg::EditActivityRepsChanged, msg::EditActivityRepsCompletedChanged,
        msg::EditActivityTargetPaceChanged, msg::EditActivityTimeNeededChanged, msg::EditActivityDistanceCoveredChanged,
        msg::EditActivityPaceAchievedChanged, msg::EditActivityNotesChanged, msg::ConfirmEditWorkout,
        msg::CancelEditWorkout, msg::OpenCompetitionsDialog, msg::NewCompetitionNameChanged,
        msg::NewCompetitionDateChanged, msg::NewCompetitionImportanceChanged, msg::NewCompetitionDisciplineSportChanged,
        msg::NewCompetitionDisciplineDistanceChanged, msg::AddCompetitionDiscipline, msg::RemoveCompetitionDiscipline,
        msg::AddCompetition, msg::EditCompetition, msg::UpdateCompetition, msg::CancelCompetitionEdit,
        msg::DeleteCompetition, msg::OpenUserDialog, msg::LoadUserFile, msg::UserNameChanged,
        msg::UserMaxHeartRateChanged, msg::UserRestingHeartRateChanged, msg::UserLactate2mmolChanged,
        msg::UserLactate3mmolChanged, msg::UserPB1kmChanged, msg::UserPB5kmChanged, msg::UserPB10kmChanged,
        msg::UserPBHalfMarathonChanged, msg::UserPBFullMarathonChanged, msg::UserZoneMinHeartRateChanged,
        msg::UserZoneMaxHeartRateChanged, msg::UserZoneMinPaceChanged, msg::UserZoneMaxPaceChanged, msg::SaveUser,
        msg::OpenSettingsDialog, msg::SettingsDaysInBlockChanged, msg::SaveSettings,
        msg::SettingsBlockCountPerPeriodChanged, msg::SettingsBlockVolumeIncrementChanged,
        msg::SettingsLongestRunShareChanged, msg::SettingsShortRepeatedRunCapChanged,
        msg::SettingsThresholdRunShareChanged, msg::SettingsMaxIntensityRunShareChanged,
        msg::SettingsDeloadBlockPerPeriodToggled, msg::SettingsTaperBeforeCompetitionToggled,
        msg::SettingsTaperAfterCompetitionToggled, msg::SettingsWorkoutDateWithinBlockToggled,
        msg::SettingsPlannedActivityTimeConsistencyToggled, msg::SettingsCompletedActivityTimeConsistencyToggled,
        msg::OpenFilterDialog, msg::OpenSummaryDialog, msg::FilterWorkoutTypeToggled, msg::FilterActivityPartToggled,
        msg::FilterPeriodChanged, msg::FilterBlockChanged, msg::FilterActivityDoneChanged, msg::ResetFilter,
        msg::OpenBlockSummaryDialog, msg::BlockSummaryPeriodChanged, msg::BlockSummaryBlockChanged,
        msg::OpenPlanValidationDialog, msg::ExportGarminWorkouts, msg::ExportHtml, msg::ExportCalendar,
        msg::GarminWorkoutsExported, msg::PlanFileExported, msg::FixActivityTimes, msg::OpenImportWorkoutDialog,
        msg::ImportWorkoutToggled, msg::ImportSelectAll, msg::ImportSelectNone, msg::ImportWorkoutPeriodChanged,
        msg::ImportWorkoutBlockChanged, msg::ConfirmImportWorkouts, msg::StartGarminDownload,
        msg::GarminDownloadProgress, msg::CancelGarminDownload, msg::GarminDownloadFinished,
        msg::OpenLinkGarminActivityDialog, msg::CachedActivitiesRead, msg::LinkGarminWorkoutSelectionChanged,
        msg::LinkGarminActivitySelectionChanged, msg::LinkGarminActivity, msg::UnlinkGarminActivity,
        msg::OpenAboutDialog, msg::ManualDocSelected, msg::ManualLinkClicked>,
    PlacementMessages, CalculatorMessages>>;

}  // namespace app

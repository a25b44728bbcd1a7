#pragma once

#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/activity_times/activity_times.h"
#include "app/args.h"
#include "app/calculator/calculator_state.h"
#include "app/calendar/calendar.h"
#include "app/calendar/calendar_state.h"
#include "app/commands/commands.h"
#include "app/competitions/competitions.h"
#include "app/dialogs/dialogs.h"
#include "app/exports/exports.h"
#include "app/file_locations.h"
#include "app/filter/filter.h"
#include "app/find/find.h"
#include "app/garmin/garmin.h"
#include "app/history.h"
#include "app/import/import.h"
#include "app/manual/manual.h"
#include "app/match_runs/match_runs.h"
#include "app/message.h"
#include "app/plan_file/plan_file.h"
#include "app/plan_table/plan_table.h"
#include "app/platform.h"
#include "app/progress/progress.h"
#include "app/reports/reports.h"
#include "app/settings/settings.h"
#include "app/task.h"
#include "app/user/user.h"
#include "app/windows/windows.h"
#include "app/workout_dialogs/workout_dialogs.h"
#include "model/plan.h"

namespace app {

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

    const Platform& platform() const { return m_platform; }
    JobId allocate_job_id() { return m_next_job_id++; }
    WindowId allocate_window_id() { return windows.next_id++; }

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
    std::span<const CalendarEntry> calendar_entries() const;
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
    FindState find;
    WorkoutDialogsState workout_dialogs;
    CompetitionsState competitions;
    ImportWorkoutState import_workout;
    GarminState garmin;
    MatchRunsState match_runs;
    ActivityTimesState activity_times;
    ReportsState reports;
    CalendarState calendar;
    CalculatorState calculator;
    ProgressState progress;
    ManualState manual;

private:
    Task update_inner(const Message& message);
    void undo();
    void redo();
    void show_waiting_garmin_dialog();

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

#pragma once

#include "app/garmin/garmin_messages.h"
#include "app/field_setter.h"
#include "app/garmin/garmin_state.h"
#include "app/message_of.h"
#include "app/platform.h"
#include "app/task.h"
#include "io/cached_activities.h"
#include "model/workout.h"

namespace app {

struct GarminState {
    GarminDownloadState download;
    GarminLinkState link;
    // Every cached file as last read, kept while the program runs so that a
    // dialog opening again decodes only the files that changed.
    io::ActivitySummaryCache known_files;
};

template <>
struct FieldsOf<GarminLinkState> {
    using type = TypeList<Field<&msg::LinkGarminWorkoutSearchEdited::text, &GarminLinkState::workout_search>,
                          Field<&msg::LinkGarminActivitySearchEdited::text, &GarminLinkState::activity_search>,
                          Field<&msg::LinkGarminShowAllRunsToggled::on, &GarminLinkState::show_all_runs>>;
};

// Each reduces every message of its list that does more than store a value.
Task update(App& app, MessageOf<GarminDownloadMessages> message);
Task update(App& app, MessageOf<GarminLinkMessages> message);

// Reads the cache folder off the GUI thread, starting from the files already
// known; `done` wraps what was read as the message that reports it.
effect::RunJob read_cache_job(const App& app, JobId job, Message (*done)(JobId, io::CachedActivities));
// Keeps the files a reading knows, newer than those known before.
void remember_files(App& app, io::ActivitySummaryCache read);
// Takes in what a reading found: the known files, and each run with its
// day. Logs the files that could not be read.
std::vector<DatedRun> take_cache_read(App& app, io::CachedActivities& cached);

// What the link dialog's lists offer, as indices: the workouts whose label
// holds the workout search, and the cached runs whose label holds the
// activity search, within the plan's days unless all are asked for.
std::vector<std::size_t> link_workout_choices(const App& app);
std::vector<std::size_t> link_activity_choices(const App& app);

// Points the workout at the run's file and fills its completed fields from
// the run, as Link and Fill does.
void link_run(model::Workout& workout, const fit_activity::FitActivitySummary& run);

// The local day a run started on: its start moved by the watch's own
// offset from UTC when the file records one, else by the computer's time
// zone at that moment. Nothing without a start time.
std::optional<util::Date> run_day(const fit_activity::FitActivitySummary& run, const Platform& platform);

}  // namespace app

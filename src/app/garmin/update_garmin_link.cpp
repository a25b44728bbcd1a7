#include <algorithm>

#include "app/app.h"
#include "app/workout_dialogs/workout_selection.h"
#include "fit_activity/apply_fit_activity.h"
#include "fit_activity/selection_label.h"
#include "io/cached_activities.h"
#include "util/logging.h"

namespace app {

static Task on(App& app, const msg::OpenLinkGarminActivityDialog&) {
    app.garmin.link = {};
    app.dialog.modal = Modal::LinkGarminActivity;
    // A cache can hold years of runs; decoding them all would stall the window.
    const JobId job = app.allocate_job_id();
    app.garmin.link.reading = job;
    return effect::RunJob{[job](const JobContext& context) -> Message {
                              return msg::CachedActivitiesRead{job, io::read_cached_activities(context.stop)};
                          },
                          job};
}

static Task on(App& app, const msg::CachedActivitiesRead& read) {
    GarminLinkState& link = app.garmin.link;
    // The dialog was closed, or opened again, while this reading ran.
    if (link.reading != read.job) return {};
    link.reading.reset();
    for (const std::string& error : read.cached.errors) util::logger("pacewright").warn("{}", error);
    link.cached_activities = read.cached.activities;
    if (link.cached_activities.empty() && !read.cached.errors.empty()) {
        std::string joined;
        for (const std::string& error : read.cached.errors) joined += (joined.empty() ? "" : "\n") + error;
        link.error = std::move(joined);
    }
    return {};
}

static Task on(App& app, const msg::LinkGarminWorkoutSelectionChanged& changed) {
    GarminLinkState& link = app.garmin.link;
    link.workout_label = changed.text;
    link.workout = parse_workout_selection_index(changed.text);
    link.activity.reset();
    link.activity_label.reset();
    const model::Workout* workout = app.link_workout();
    if (!workout || !workout->m_garmin_fit_file) return {};
    const auto& activities = link.cached_activities;
    const auto found = std::find_if(activities.begin(), activities.end(), [&](const auto& summary) {
        return summary.file_name == *workout->m_garmin_fit_file;
    });
    if (found == activities.end()) return {};
    const auto position = static_cast<std::size_t>(found - activities.begin());
    link.activity = position;
    link.activity_label = fit_activity::fit_selection_label(position, *found);
    return {};
}

static Task on(App& app, const msg::LinkGarminActivitySelectionChanged& changed) {
    GarminLinkState& link = app.garmin.link;
    link.activity_label = changed.text;
    link.activity = parse_workout_selection_index(changed.text);
    return {};
}

static Task on(App& app, const msg::LinkGarminActivity&) {
    GarminLinkState& link = app.garmin.link;
    if (!app.link_activity()) {
        link.error = "Select a downloaded activity first.";
        return {};
    }
    if (!app.link_workout()) {
        link.error = "Select a workout first.";
        return {};
    }
    const fit_activity::FitActivitySummary summary = *app.link_activity();
    model::Workout& workout = app.plan.current->m_workouts[*link.workout].edit();
    workout.m_garmin_fit_file = summary.file_name;
    const fit_activity::FitFillResult filled = fit_activity::apply_fit_activity_to_workout(workout, summary);
    util::logger("pacewright")
        .info("Linked {} to a workout and filled {} activities (per lap: {})", summary.file_name,
              filled.activities_filled, filled.per_lap);
    app.garmin.link = {};
    app.dialog.modal.reset();
    return {};
}

static Task on(App& app, const msg::UnlinkGarminActivity&) {
    GarminLinkState& link = app.garmin.link;
    if (app.link_workout()) app.plan.current->m_workouts[*link.workout].edit().m_garmin_fit_file.reset();
    link.activity.reset();
    link.activity_label.reset();
    return {};
}

const model::Workout* App::link_workout() const {
    const auto& selected = garmin.link.workout;
    if (!plan.current || !selected || *selected >= plan.current->m_workouts.size()) return nullptr;
    return &*plan.current->m_workouts[*selected];
}

const fit_activity::FitActivitySummary* App::link_activity() const {
    const GarminLinkState& link = garmin.link;
    if (!link.activity || *link.activity >= link.cached_activities.size()) return nullptr;
    return &link.cached_activities[*link.activity];
}

Task update(App& app, MessageOf<GarminLinkMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

/*
 * Drives the dialog that ties a cached run to a workout of the plan. Opening it clears the link
 * state and starts a background read of the cache, whose result message fills the list of runs.
 * Choosing entries stores indices into the plan's workouts and the cached runs, and the two App
 * accessors turn these into pointers or null. Linking goes through those accessors, asks first
 * when the workout is not a run, then fills the workout and closes the dialog.
 */
#include <algorithm>
#include <cctype>

#include "app/app.h"
#include "app/workout_dialogs/workout_selection.h"
#include "fit_activity/selection_label.h"
#include "io/cached_activities.h"

namespace app {
namespace {

// Whether `text` holds `search`, letters compared without their case.
bool contains_folded(std::string_view text, std::string_view search) {
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // can hold for bytes outside ASCII.
    const auto fold = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    // An empty search is found at the start of any non-empty text, so an empty search box hides no
    // labelled entry.
    return std::search(text.begin(), text.end(), search.begin(), search.end(),
                       [&](char a, char b) { return fold(a) == fold(b); }) != text.end();
}

Message cached_activities_read(JobId job, io::CachedActivities cached) {
    return msg::CachedActivitiesRead{job, std::move(cached)};
}

}  // namespace

std::vector<std::size_t> link_workout_choices(const App& app) {
    std::vector<std::size_t> choices;
    const model::Plan* plan = app.current_plan();
    if (!plan) return choices;
    for (std::size_t i = 0; i < plan->m_workouts.size(); ++i)
        if (contains_folded(workout_selection_label(i, *plan->m_workouts[i]), app.garmin.link.workout_search))
            choices.push_back(i);
    return choices;
}

std::vector<std::size_t> link_activity_choices(const App& app) {
    std::vector<std::size_t> choices;
    const GarminLinkState& link = app.garmin.link;
    const model::Plan* plan = app.current_plan();
    for (std::size_t i = 0; i < link.cached_activities.size(); ++i) {
        const DatedRun& run = link.cached_activities[i];
        // Both end days count as within the plan. A run without a day, or any run while there is
        // no plan, is offered only when all runs are asked for.
        const bool in_plan = plan && run.day && plan->m_start <= *run.day && *run.day <= plan->m_end;
        // The label is built from the position in the full list, not the narrowed one, because the
        // chosen index is later used on the full list.
        if ((in_plan || link.show_all_runs) &&
            contains_folded(fit_activity::fit_selection_label(i, run.summary, run.day), link.activity_search))
            choices.push_back(i);
    }
    return choices;
}

static Task on(App& app, const msg::OpenLinkGarminActivityDialog&) {
    // This also forgets the job of an earlier reading, so its late result no longer matches.
    app.garmin.link = {};
    app.dialog.modal = Modal::LinkGarminActivity;
    // A cache can hold years of runs; decoding them all would stall the window.
    const JobId job = app.allocate_job_id();
    app.garmin.link.reading = job;
    return read_cache_job(app, job, &cached_activities_read);
}

static Task on(App& app, const msg::CachedActivitiesRead& read) {
    // The message is const, so a copy is made whose parts can be moved out.
    io::CachedActivities cached = read.cached;
    GarminLinkState& link = app.garmin.link;
    // The dialog was closed, or opened again, while this reading ran: what
    // it read is still worth keeping.
    if (link.reading != read.job) {
        remember_files(app, std::move(cached.known));
        return {};
    }
    link.reading.reset();
    // This moves the known files and summaries out of the copy but leaves the unreadable entries,
    // which are still needed below.
    link.cached_activities = take_cache_read(app, cached);
    // Unreadable files take over the dialog only when no run could be read; otherwise they are
    // just logged.
    if (link.cached_activities.empty() && !cached.unreadable.empty()) {
        std::string joined;
        for (const io::UnreadableActivity& file : cached.unreadable)
            joined += (joined.empty() ? "" : "\n") + file.reason;
        link.error = std::move(joined);
    }
    return {};
}

static Task on(App& app, const msg::LinkGarminWorkoutSelectionChanged& changed) {
    GarminLinkState& link = app.garmin.link;
    link.workout_label = changed.text;
    link.workout = parse_workout_selection_index(changed.text);
    // The run chosen for the previous workout must not carry over; the new workout's own linked
    // run, if it is among the cached ones, is chosen instead.
    link.activity.reset();
    link.activity_label.reset();
    link.confirming_type = false;
    const model::Workout* workout = app.link_workout();
    if (!workout || !workout->m_garmin_fit_file) return {};
    const auto& activities = link.cached_activities;
    const auto found = std::find_if(activities.begin(), activities.end(), [&](const DatedRun& run) {
        return run.summary.file_name == *workout->m_garmin_fit_file;
    });
    if (found == activities.end()) return {};
    const auto position = static_cast<std::size_t>(found - activities.begin());
    link.activity = position;
    // Built with the same arguments as the entries of the activity list, so the text equals the
    // one offered there.
    link.activity_label = fit_activity::fit_selection_label(position, found->summary, found->day);
    return {};
}

static Task on(App& app, const msg::LinkGarminActivitySelectionChanged& changed) {
    GarminLinkState& link = app.garmin.link;
    link.activity_label = changed.text;
    link.activity = parse_workout_selection_index(changed.text);
    link.confirming_type = false;
    return {};
}

// Both choices must be valid: the pointer and the indices are used unchecked, so callers test the
// two accessors first. The link state is cleared last because it holds the workout index.
static void link_chosen(App& app) {
    const fit_activity::FitActivitySummary run = *app.link_activity();
    link_run(app.plan.current->m_workouts[*app.garmin.link.workout].edit(), run);
    app.garmin.link = {};
    app.dialog.modal.reset();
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
    // A run on a strength or mobility day is more often a slip of the list
    // than a plan; the user says so before it is filled in.
    if (app.link_workout()->m_type != model::WorkoutType::Run) {
        link.confirming_type = true;
        return {};
    }
    link_chosen(app);
    return {};
}

static Task on(App& app, const msg::LinkGarminTypeConfirmed& answer) {
    // Choosing another workout or run withdraws the question, so an answer arriving after that is
    // ignored.
    if (!app.garmin.link.confirming_type) return {};
    app.garmin.link.confirming_type = false;
    // The choices are tested again because the answer comes in a later message than the request to
    // link.
    if (answer.link && app.link_activity() && app.link_workout()) link_chosen(app);
    return {};
}

static Task on(App& app, const msg::UnlinkGarminActivity&) {
    GarminLinkState& link = app.garmin.link;
    // Only the reference to the file is dropped; values filled in from the run stay in the
    // workout.
    if (app.link_workout()) app.plan.current->m_workouts[*link.workout].edit().m_garmin_fit_file.reset();
    link.activity.reset();
    link.activity_label.reset();
    return {};
}

const model::Workout* App::link_workout() const {
    const auto& selected = garmin.link.workout;
    // The index may outlive the plan it was chosen from; with 5 workouts, 0 to 4 pass and 5 gives
    // null.
    if (!plan.current || !selected || *selected >= plan.current->m_workouts.size()) return nullptr;
    return &*plan.current->m_workouts[*selected];
}

const fit_activity::FitActivitySummary* App::link_activity() const {
    const GarminLinkState& link = garmin.link;
    if (!link.activity || *link.activity >= link.cached_activities.size()) return nullptr;
    // Points into the link state, so the pointer is dead once that state is cleared or the runs
    // are read again.
    return &link.cached_activities[*link.activity].summary;
}

Task update(App& app, MessageOf<GarminLinkMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

/*
 * Links cached runs to the planned workouts of the open plan. Opening the dialog starts a job that
 * reads the cache; its result becomes rows, each with a proposed workout and a tick that the user
 * can change. Confirming writes the ticked links into the plan and forgets the rows. The job id
 * held in app.match_runs ties a result to the opening that asked for it, and rows refer to
 * workouts by index into the plan's list.
 */
#include <algorithm>
#include <unordered_set>

#include "app/app.h"
#include "util/logging.h"

namespace app {
namespace {

Message match_runs_read(JobId job, io::CachedActivities cached) { return msg::MatchRunsRead{job, std::move(cached)}; }

std::unordered_set<std::string> linked_files(const model::Plan& plan) {
    std::unordered_set<std::string> linked;
    for (const model::WorkoutBox& workout : plan.m_workouts)
        if (workout->m_garmin_fit_file) linked.insert(*workout->m_garmin_fit_file);
    return linked;
}

}  // namespace

std::vector<MatchRunRow> match_rows(const App& app, std::vector<fit_activity::FitActivitySummary> runs,
                                    const std::vector<io::UnreadableActivity>& unreadable) {
    std::vector<MatchRunRow> rows;
    const model::Plan* plan = app.current_plan();
    if (!plan) return rows;
    // Collected once, so that each run and each unreadable file needs only a set lookup.
    const std::unordered_set<std::string> linked = linked_files(*plan);
    std::vector<calculators::RunToMatch> to_match;
    for (fit_activity::FitActivitySummary& run : runs) {
        if (linked.contains(run.file_name)) continue;
        MatchRunRow& row = rows.emplace_back();
        row.file_name = run.file_name;
        row.day = run_day(run, app.platform());
        if (!row.day) row.problem = kNoStartTimeText;
        // Day and distance are taken before the run is moved into its row. Runs without a day are
        // passed on too, which keeps to_match and rows the same length.
        to_match.push_back({row.day, run.distance});
        row.run = std::move(run);
    }
    const std::vector<calculators::RunProposal> proposals = calculators::propose_workouts(plan->m_workouts, to_match);
    // Relies on proposal i belonging to row i. A linked run is skipped in both lists, and rows for
    // unreadable files come only after this, so they shift no index.
    for (std::size_t i = 0; i < proposals.size(); ++i) {
        rows[i].proposal = proposals[i];
        rows[i].workout = proposals[i].proposed;
        // A single candidate is a safe guess; among several the user looks.
        rows[i].checked = proposals[i].candidates.size() == 1;
    }
    for (const io::UnreadableActivity& file : unreadable) {
        if (linked.contains(file.file_name)) continue;
        MatchRunRow& row = rows.emplace_back();
        row.file_name = file.file_name;
        row.problem = "Unreadable: " + file.reason;
    }
    return rows;
}

std::string linked_runs_text(std::size_t count) {
    return "Linked " + std::to_string(count) + (count == 1 ? " run." : " runs.");
}

Task open_match_runs(App& app) {
    app.match_runs = {};
    app.dialog.modal = Modal::MatchRuns;
    const JobId job = app.allocate_job_id();
    // Resetting the state and noting the new id makes a result from an earlier opening fail the
    // comparison in the handler of MatchRunsRead.
    app.match_runs.reading = job;
    return read_cache_job(app, job, &match_runs_read);
}

static Task on(App& app, const msg::OpenMatchRunsDialog&) { return open_match_runs(app); }

static Task on(App& app, const msg::MatchRunsRead& read) {
    io::CachedActivities cached = read.cached;
    // A result the dialog no longer waits for must not replace its rows, but what the job learned
    // about the files is still kept.
    if (app.match_runs.reading != read.job) {
        remember_files(app, std::move(cached.known));
        return {};
    }
    app.match_runs.reading.reset();
    std::vector<DatedRun> dated = take_cache_read(app, cached);
    std::vector<fit_activity::FitActivitySummary> runs;
    runs.reserve(dated.size());
    for (DatedRun& run : dated) runs.push_back(std::move(run.summary));
    app.match_runs.rows = match_rows(app, std::move(runs), cached.unreadable);
    util::logger("pacewright").info("Match dialog listed {} runs", app.match_runs.rows.size());
    return {};
}

static Task on(App& app, const msg::MatchRunChecked& m) {
    if (m.row >= app.match_runs.rows.size()) return {};
    MatchRunRow& row = app.match_runs.rows[m.row];
    // A row without a workout has nothing to link, so ticking it leaves it unchecked.
    row.checked = m.checked && row.workout.has_value();
    return {};
}

static Task on(App& app, const msg::MatchRunWorkoutPicked& m) {
    if (m.row >= app.match_runs.rows.size()) return {};
    MatchRunRow& row = app.match_runs.rows[m.row];
    const auto& candidates = row.proposal.candidates;
    // Only the workouts planned that day can be picked.
    if (std::find(candidates.begin(), candidates.end(), m.workout) == candidates.end()) return {};
    row.workout = m.workout;
    // Picking a workout also ticks the row, which matters when several candidates left it
    // unticked.
    row.checked = true;
    return {};
}

static Task on(App& app, const msg::LinkSelectedRuns&) {
    if (!app.plan.current) return {};
    std::vector<model::WorkoutBox>& workouts = app.plan.current->m_workouts;
    // Counts links made, not rows ticked: if two ticked rows name the same unlinked workout, the
    // first gets it, the second is skipped and the toast says "Linked 1 run."
    std::size_t linked = 0;
    for (const MatchRunRow& row : app.match_runs.rows) {
        // The index was stored when the rows were built, so it is checked against the workout list
        // as it is now.
        if (!row.checked || !row.run || !row.workout || *row.workout >= workouts.size()) continue;
        // A workout that links a file keeps it, also one linked by an
        // earlier row of this same batch.
        if (workouts[*row.workout]->m_garmin_fit_file) continue;
        link_run(workouts[*row.workout].edit(), *row.run);
        ++linked;
    }
    app.match_runs = {};
    app.dialog.modal.reset();
    return app.show_toast(linked_runs_text(linked));
}

Task update(App& app, MessageOf<MatchRunsMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

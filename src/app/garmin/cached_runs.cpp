// Reading the cache folder for the link and match dialogs, and what both do
// with a cached run: date it and link it.
#include "app/app.h"
#include "fit_activity/apply_fit_activity.h"
#include "util/logging.h"

namespace app {

effect::RunJob read_cache_job(const App& app, JobId job, Message (*done)(JobId, io::CachedActivities)) {
    return effect::RunJob{[job, done, folder = app.files.cached_workouts_folder,
                           known = app.garmin.known_files](const JobContext& context) -> Message {
                              return done(job, io::read_cached_activities(context.stop, folder, known));
                          },
                          job};
}

void remember_files(App& app, io::ActivitySummaryCache read) {
    // A reading that was stopped early knows only some of the files.
    read.merge(app.garmin.known_files);
    app.garmin.known_files = std::move(read);
}

std::vector<DatedRun> take_cache_read(App& app, io::CachedActivities& cached) {
    for (const io::UnreadableActivity& file : cached.unreadable) util::logger("pacewright").warn("{}", file.reason);
    remember_files(app, std::move(cached.known));
    std::vector<DatedRun> runs;
    runs.reserve(cached.activities.size());
    for (fit_activity::FitActivitySummary& summary : cached.activities) {
        const auto day = run_day(summary, app.platform());
        runs.push_back({std::move(summary), day});
    }
    return runs;
}

void link_run(model::Workout& workout, const fit_activity::FitActivitySummary& run) {
    workout.m_garmin_fit_file = run.file_name;
    const fit_activity::FitFillResult filled = fit_activity::apply_fit_activity_to_workout(workout, run);
    util::logger("pacewright")
        .info("Linked {} to a workout and filled {} activities (per lap: {})", run.file_name, filled.activities_filled,
              filled.per_lap);
}

std::optional<util::Date> run_day(const fit_activity::FitActivitySummary& run, const Platform& platform) {
    if (!run.start_time) return std::nullopt;
    const std::chrono::seconds offset = run.utc_offset ? *run.utc_offset : platform.utc_offset(*run.start_time);
    // Whole days first, so a start near the clock's end cannot overflow.
    const auto utc_day = std::chrono::floor<std::chrono::days>(*run.start_time);
    const auto local_day = utc_day + std::chrono::floor<std::chrono::days>(*run.start_time - utc_day + offset);
    const auto day = local_day.time_since_epoch().count();
    // Beyond the calendar's years a day has no date to show or match.
    if (day < util::to_day_number(util::min_date()) || day > util::to_day_number(util::max_date())) return std::nullopt;
    return util::Date{std::chrono::sys_days{std::chrono::days{day}}};
}

}  // namespace app

// Match Downloaded Runs over the generated 2,000-workout plan with 500
// cached one-hour runs whose summaries are known: from the reading's result
// reaching the window (each run's day, the proposals, the rows) to the
// dialog laid out and painted. Reading known summaries happens off the GUI
// thread and is timed beside the core benchmarks (BM_ReadOf500KnownCachedRuns).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/app.h"
#include "gui/runtime/runtime.h"
#include "gui/runtime/top_level_window.h"
#include "large_plan_runtime.h"

namespace {

// One-hour runs of 10 km at noon UTC, as a watch in UTC records them, on the
// plan's run days from its start on.
io::CachedActivities runs_on_plan_days(const model::Plan& plan, std::size_t count) {
    io::CachedActivities cached;
    for (const model::WorkoutBox& workout : plan.m_workouts) {
        if (cached.activities.size() == count) break;
        if (workout->m_type != model::WorkoutType::Run || !workout->m_planned_date) continue;
        fit_activity::FitActivitySummary run;
        run.file_name = std::to_string(20000000000 + cached.activities.size()) + ".fit";
        run.sport = "running";
        run.distance = 10000;
        run.duration = util::Duration::from_seconds(3600);
        run.laps = {{150, 5000, util::Duration::from_seconds(1800)}, {152, 5000, util::Duration::from_seconds(1800)}};
        run.start_time = std::chrono::sys_days{*workout->m_planned_date} + std::chrono::hours(12);
        run.utc_offset = std::chrono::seconds::zero();
        cached.activities.push_back(std::move(run));
    }
    std::reverse(cached.activities.begin(), cached.activities.end());
    return cached;
}

void opening_match_downloaded_runs(benchmark::State& state) {
    auto runtime = bench_gui::runtime_on_large_plan();
    gui::TopLevelWindow* window = runtime->window(*runtime->app().windows.main);
    const io::CachedActivities cached = runs_on_plan_days(*runtime->app().current_plan(), 500);
    std::size_t proposed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        runtime->handle(msg::OpenMatchRunsDialog{});
        const app::JobId job = *runtime->app().match_runs.reading;
        state.ResumeTiming();
        runtime->handle(msg::MatchRunsRead{job, cached});
        window->repaint();
        state.PauseTiming();
        proposed = 0;
        for (const app::MatchRunRow& row : runtime->app().match_runs.rows) proposed += row.workout ? 1 : 0;
        runtime->handle(msg::CloseModal{});
        window->repaint();
        // The dialog's own reading of the empty folder comes back here.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(cached.activities.size()) + " runs, " + std::to_string(proposed) +
                   " with a proposal, " + std::to_string(runtime->app().current_plan()->m_workouts.size()) +
                   " workouts");
}
BENCHMARK(opening_match_downloaded_runs)->Unit(benchmark::kMillisecond);

}  // namespace

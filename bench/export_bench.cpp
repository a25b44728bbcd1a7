// Building a large plan's page, calendar and watch files in memory, and the
// whole watch-file export with its writes, which the user waits for.
#include <benchmark/benchmark.h>

#include "calculators/blocks.h"
#include "fit/workout_file.h"
#include "fit/workout_steps.h"
#include "io/html_export.h"
#include "io/fit_export.h"
#include "io/ical_export.h"
#include "support/plan_generator.h"
#include "support/temp_dir.h"

namespace {

const model::Plan& large_plan() {
    static const model::Plan plan = support::make_large_plan(2000, 4);
    return plan;
}

void BM_RenderHtmlPage(benchmark::State& state) {
    const model::Plan& plan = large_plan();
    for (auto _ : state) benchmark::DoNotOptimize(io::render_plan_html(plan, util::make_date(2026, 3, 1)));
}
BENCHMARK(BM_RenderHtmlPage)->Unit(benchmark::kMillisecond);

void BM_RenderCalendar(benchmark::State& state) {
    const model::Plan& plan = large_plan();
    const auto now = std::chrono::system_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(ical::render(io::plan_calendar(plan), now));
}
BENCHMARK(BM_RenderCalendar)->Unit(benchmark::kMillisecond);

void BM_EncodeFitWorkoutFiles(benchmark::State& state) {
    const model::Plan& plan = large_plan();
    for (auto _ : state) {
        std::uint32_t serial = 0;
        for (const std::size_t index : calculators::plan_order(plan)) {
            const model::Workout& workout = *plan.m_workouts[index];
            const auto steps = fit::build_steps(workout);
            if (steps.empty()) continue;
            benchmark::DoNotOptimize(fit::encode_workout_file(workout, steps, ++serial, 0));
            benchmark::DoNotOptimize(fit::workout_file_base(workout));
        }
    }
}
BENCHMARK(BM_EncodeFitWorkoutFiles)->Unit(benchmark::kMillisecond);

// 2,000 files written atomically into one folder, flushed once at the end;
// wall time, since the disk rather than the processor sets the pace.
void BM_ExportFitWorkoutFiles(benchmark::State& state) {
    const model::Plan& plan = large_plan();
    support::TempDir folder;
    for (auto _ : state) {
        const auto exported = io::export_plan_to_fit(folder.path().string(), plan);
        if (!exported) state.SkipWithError(exported.message().c_str());
    }
}
BENCHMARK(BM_ExportFitWorkoutFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

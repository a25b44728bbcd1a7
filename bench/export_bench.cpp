// The exports run on the GUI thread inside the message handler, so building
// a large plan's page, calendar and watch files must take a blink, not a
// pause. The files are built in memory here; writing them is the disk's time.
#include <benchmark/benchmark.h>

#include "calculators/blocks.h"
#include "fit/workout_file.h"
#include "fit/workout_steps.h"
#include "io/html_export.h"
#include "io/ical_export.h"
#include "support/plan_generator.h"

namespace {

const model::Plan& large_plan() {
    static const model::Plan plan = support::make_large_plan(2000, 4);
    return plan;
}

void BM_RenderHtmlPage(benchmark::State& state) {
    const model::Plan& plan = large_plan();
    for (auto _ : state) benchmark::DoNotOptimize(io::render_plan_html(plan));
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

}  // namespace

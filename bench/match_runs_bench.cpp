// Matching downloaded runs to the generated 2,000-workout plan: the
// proposals for 500 runs, and reading 500 cached one-hour runs into
// summaries, the first time and again with the summaries known. The first
// reading is held against BM_LinkListOf500CachedRuns (fit_activity_bench),
// which decodes the same files without keeping anything.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "calculators/run_matching.h"
#include "io/cached_activities.h"
#include "support/fit_sdk.h"
#include "support/plan_generator.h"
#include "support/temp_dir.h"

namespace {

// 500 runs of 10 km on the plan's RUN days, spread over the whole plan.
std::vector<calculators::RunToMatch> runs_on_plan_days(const model::Plan& plan) {
    std::vector<calculators::RunToMatch> runs;
    for (const model::WorkoutBox& workout : plan.m_workouts)
        if (workout->m_type == model::WorkoutType::Run && workout->m_planned_date)
            runs.push_back({workout->m_planned_date, 10000});
    const std::size_t step = std::max<std::size_t>(1, runs.size() / 500);
    std::vector<calculators::RunToMatch> spread;
    for (std::size_t i = 0; i < runs.size() && spread.size() < 500; i += step) spread.push_back(runs[i]);
    return spread;
}

void BM_ProposalsFor500RunsOver2000Workouts(benchmark::State& state) {
    const model::Plan plan = support::make_large_plan(2000, 4);
    const auto runs = runs_on_plan_days(plan);
    for (auto _ : state) benchmark::DoNotOptimize(calculators::propose_workouts(plan.m_workouts, runs));
    state.SetLabel(std::to_string(runs.size()) + " runs");
}
BENCHMARK(BM_ProposalsFor500RunsOver2000Workouts)->Unit(benchmark::kMillisecond);

// A cache folder of 500 one-hour runs, a record per second, kept for the run.
std::string cache_of_500_runs() {
    static support::TempDir cache;
    static const bool written = [] {
        const std::string first = cache.file("20000000000.fit");
        const nlohmann::json run = {{"recordedRun",
                                     {{"start", 1052000000},
                                      {"seconds", 3600},
                                      {"lapSeconds", 1000},
                                      {"metresPerSecond", 2.9},
                                      {"heartRate", 150}}}};
        const auto encoded = support::encode_with_fit_sdk(first, {{"items", {run}}});
        if (!encoded) throw std::runtime_error(encoded.message());
        const std::string bytes = support::read_text(first);
        for (int i = 1; i < 500; ++i) support::write_text(cache.file(std::to_string(20000000000 + i) + ".fit"), bytes);
        return true;
    }();
    return written ? cache.path().string() : std::string();
}

void BM_FirstReadOf500CachedRuns(benchmark::State& state) {
    const std::string folder = cache_of_500_runs();
    for (auto _ : state) {
        const io::CachedActivities read = io::read_cached_activities({}, folder);
        if (read.activities.size() != 500) state.SkipWithError("not every cached run was read");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_FirstReadOf500CachedRuns)->Unit(benchmark::kMillisecond);

void BM_ReadOf500KnownCachedRuns(benchmark::State& state) {
    const std::string folder = cache_of_500_runs();
    const io::ActivitySummaryCache known = io::read_cached_activities({}, folder).known;
    for (auto _ : state) {
        const io::CachedActivities read = io::read_cached_activities({}, folder, known);
        if (read.activities.size() != 500) state.SkipWithError("not every cached run was read");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadOf500KnownCachedRuns)->Unit(benchmark::kMillisecond);

}  // namespace

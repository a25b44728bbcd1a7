// Loading and saving a large plan, next to simdjson's bare parse of the same
// bytes, which is the floor any reader of this format can reach.
#include <time.h>

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include "io/plan_file.h"
#include "support/plan_generator.h"
#include "support/temp_dir.h"

namespace {

const std::string& large_plan_json() {
    static const std::string json = io::plan_to_json(support::make_large_plan(2000, 4));
    return json;
}

void BM_BareParseOnDemand(benchmark::State& state) {
    // Walks every value the way the plan reader does, building nothing.
    const simdjson::padded_string padded(large_plan_json());
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        auto document = parser.iterate(padded);
        std::size_t count = 0;
        for (auto workout : document["m_workouts"].get_array()) {
            for (auto field : workout.get_object()) {
                (void)field.unescaped_key();
                ++count;
            }
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * large_plan_json().size()));
}
BENCHMARK(BM_BareParseOnDemand)->Unit(benchmark::kMillisecond);

void BM_BareParseDom(benchmark::State& state) {
    const simdjson::padded_string padded(large_plan_json());
    simdjson::dom::parser parser;
    for (auto _ : state) {
        auto document = parser.parse(padded);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * large_plan_json().size()));
}
BENCHMARK(BM_BareParseDom)->Unit(benchmark::kMillisecond);

void BM_ParsePlan(benchmark::State& state) {
    for (auto _ : state) {
        auto plan = io::parse_plan_json(large_plan_json());
        if (!plan) state.SkipWithError(plan.message().c_str());
        benchmark::DoNotOptimize(plan);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * large_plan_json().size()));
}
BENCHMARK(BM_ParsePlan)->Unit(benchmark::kMillisecond);

void BM_LoadPlanFile(benchmark::State& state) {
    support::TempDir dir;
    const std::string path = dir.file("plan.json");
    support::write_text(path, large_plan_json());
    for (auto _ : state) {
        auto plan = io::load_plan_from_json(path);
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_LoadPlanFile)->Unit(benchmark::kMillisecond);

void BM_SavePlanFile(benchmark::State& state) {
    support::TempDir dir;
    const std::string path = dir.file("plan.json");
    const model::Plan plan = support::make_large_plan(2000, 4);
    for (auto _ : state) {
        if (!io::save_plan_to_json(path, plan)) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SavePlanFile)->Unit(benchmark::kMillisecond);

void BM_SerializePlan(benchmark::State& state) {
    const model::Plan plan = support::make_large_plan(2000, 4);
    for (auto _ : state) benchmark::DoNotOptimize(io::plan_to_json(plan));
}
BENCHMARK(BM_SerializePlan)->Unit(benchmark::kMillisecond);

double thread_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Processor time of this thread, which other programs on a busy machine
// change far less than the time on the clock.
template <class Work>
double seconds_of(Work&& work) {
    const double start = thread_seconds();
    work();
    return thread_seconds() - start;
}

// The goals side by side from one run: loading against simdjson's bare DOM
// parse of the same bytes, and saving (serialising and writing the file)
// against loading it. Time waited for the disk is in BM_SavePlanFile.
void BM_PlanFileRatios(benchmark::State& state) {
    support::TempDir dir;
    const std::string path = dir.file("plan.json");
    const model::Plan plan = support::make_large_plan(2000, 4);
    const simdjson::padded_string padded(large_plan_json());
    simdjson::dom::parser dom;
    double dom_seconds = 0, parse_seconds = 0, save_seconds = 0;
    for (auto _ : state) {
        dom_seconds += seconds_of([&] { benchmark::DoNotOptimize(dom.parse(padded)); });
        parse_seconds += seconds_of([&] {
            auto parsed = io::parse_plan_json(large_plan_json());
            if (!parsed) state.SkipWithError(parsed.message().c_str());
            benchmark::DoNotOptimize(parsed);
        });
        save_seconds += seconds_of([&] {
            if (!io::save_plan_to_json(path, plan)) state.SkipWithError("save failed");
        });
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["dom_ms"] = 1000 * dom_seconds / runs;
    state.counters["load_ms"] = 1000 * parse_seconds / runs;
    state.counters["save_ms"] = 1000 * save_seconds / runs;
    state.counters["load_per_dom"] = parse_seconds / dom_seconds;
    state.counters["save_per_load"] = save_seconds / parse_seconds;
}
BENCHMARK(BM_PlanFileRatios)->Unit(benchmark::kMillisecond);

}  // namespace

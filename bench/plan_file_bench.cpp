// Loading and saving a large plan, next to simdjson's bare parse of the same
// bytes, which is the floor any reader of this format can reach.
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

}  // namespace

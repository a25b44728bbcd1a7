// The validation report is rebuilt on every redraw of its window, so all
// twelve rules together must cost a small part of a frame.
#include <benchmark/benchmark.h>

#include "calculators/plan_validation.h"
#include "model/settings.h"
#include "support/plan_generator.h"

namespace {

void BM_PlanValidationChecks(benchmark::State& state) {
    const model::Plan plan = support::make_large_plan(2000, 4);
    const model::Settings settings;
    for (auto _ : state) benchmark::DoNotOptimize(calculators::build_plan_validation_checks(&plan, settings));
}
BENCHMARK(BM_PlanValidationChecks)->Unit(benchmark::kMicrosecond);

}  // namespace

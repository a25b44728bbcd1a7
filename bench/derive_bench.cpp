// The plan structure every redraw derives afresh: blocks and their dates,
// the plan order, the filtered grouping with its volume lines, and the three
// kinds of block summaries. Together they must stay well under a frame.
// Beside them, every progress figure, which must cost no more than 1.2 times
// the whole derivation.
#include <benchmark/benchmark.h>

#include "calculators/block_summary.h"
#include "calculators/blocks.h"
#include "calculators/plan_filter.h"
#include "calculators/progress.h"
#include "support/plan_generator.h"

namespace {

const model::Plan& large_plan() {
    static const model::Plan plan = support::make_large_plan(2000, 4);
    return plan;
}

constexpr std::uint32_t kDaysInBlock = 7;

void BM_BlockStartDatesAndSpans(benchmark::State& state) {
    const model::Plan& plan = large_plan();
    for (auto _ : state) {
        const auto start_dates = calculators::compute_block_start_dates(plan, kDaysInBlock);
        benchmark::DoNotOptimize(calculators::compute_block_spans(start_dates, plan.m_end));
    }
}
BENCHMARK(BM_BlockStartDatesAndSpans)->Unit(benchmark::kMicrosecond);

void BM_PlanOrder(benchmark::State& state) {
    const model::Plan& plan = large_plan();
    for (auto _ : state) benchmark::DoNotOptimize(calculators::plan_order(plan));
}
BENCHMARK(BM_PlanOrder)->Unit(benchmark::kMicrosecond);

void BM_FilteredGroupingWithVolumes(benchmark::State& state) {
    const model::Plan& plan = large_plan();
    calculators::PlanFilter filter;
    filter.workout_types.erase(model::WorkoutType::Strength);
    for (auto _ : state) {
        const auto grouping = calculators::group_workouts_by_period_and_block(plan, filter);
        std::size_t text_length = 0;
        for (const auto& [period, blocks] : grouping) {
            text_length += calculators::format_sport_volumes(blocks).size();
            for (const auto& [block, entries] : blocks)
                text_length += calculators::format_sport_volumes(entries).size();
        }
        benchmark::DoNotOptimize(text_length);
    }
}
BENCHMARK(BM_FilteredGroupingWithVolumes)->Unit(benchmark::kMicrosecond);

void BM_AllBlockSummaries(benchmark::State& state) {
    const model::Plan& plan = large_plan();
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculators::build_block_summaries(plan));
        benchmark::DoNotOptimize(calculators::build_completed_block_summaries(plan));
        benchmark::DoNotOptimize(calculators::build_not_completed_block_summaries(plan));
    }
}
BENCHMARK(BM_AllBlockSummaries)->Unit(benchmark::kMicrosecond);

// Everything above at once, as one redraw of the table and the summary
// dialog needs it.
void BM_WholeDerivation(benchmark::State& state) {
    const model::Plan& plan = large_plan();
    const calculators::PlanFilter filter;
    for (auto _ : state) {
        const auto start_dates = calculators::compute_block_start_dates(plan, kDaysInBlock);
        const auto spans = calculators::compute_block_spans(start_dates, plan.m_end);
        const auto order = calculators::plan_order(plan);
        const auto grouping = calculators::group_workouts_by_period_and_block(plan, filter);
        std::size_t text_length = 0;
        for (const auto& [period, blocks] : grouping) {
            text_length += calculators::format_sport_volumes(blocks).size();
            for (const auto& [block, entries] : blocks)
                text_length += calculators::format_sport_volumes(entries).size();
        }
        const auto all = calculators::build_block_summaries(plan);
        const auto completed = calculators::build_completed_block_summaries(plan);
        const auto not_completed = calculators::build_not_completed_block_summaries(plan);
        for (const auto* rows : {&all, &completed, &not_completed})
            for (const auto& row : *rows) text_length += row.sport_distances().size();
        benchmark::DoNotOptimize(spans);
        benchmark::DoNotOptimize(order);
        benchmark::DoNotOptimize(text_length);
    }
}
BENCHMARK(BM_WholeDerivation)->Unit(benchmark::kMicrosecond);

// Loads, compliance, the daily series and each race's form, halfway through
// the plan, for an athlete whose threshold comes from a personal best.
void BM_PlanProgress(benchmark::State& state) {
    const model::Plan& plan = large_plan();
    model::User athlete;
    athlete.m_pb_10km = util::Duration::from_minutes(45);
    const util::Date today = *util::add_days(plan.m_start, util::days_between(plan.m_start, plan.m_end) / 2);
    for (auto _ : state) benchmark::DoNotOptimize(calculators::plan_progress(plan, athlete, today));
}
BENCHMARK(BM_PlanProgress)->Unit(benchmark::kMicrosecond);

}  // namespace

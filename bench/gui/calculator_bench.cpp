// The lactate tab under typing: one keystroke in a ten-stage step test, from
// the message to the calculator window redrawn (reading the rows, both
// thresholds, the fitted curve, the table and the plot painted), and the
// estimate alone.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/app.h"
#include "gui/runtime/runtime.h"
#include "gui/runtime/top_level_window.h"
#include "offscreen_qt.h"

namespace {

using app::LtStageColumn;

// Ten stages from 6:40 to 3:40 per km with a curve that bends upwards.
constexpr const char* kPaces[] = {"6:40", "6:20", "6:00", "5:40", "5:20", "5:00", "4:40", "4:20", "4:00", "3:40"};
constexpr const char* kLactates[] = {"1.0", "1.0", "1.1", "1.2", "1.4", "1.7", "2.2", "3.0", "4.3", "6.4"};
constexpr const char* kHeartRates[] = {"120", "126", "132", "138", "144", "150", "157", "164", "171", "178"};

std::vector<app::Message> ten_stage_test() {
    std::vector<app::Message> messages;
    for (std::size_t i = 0; i < std::size(kPaces); ++i) {
        if (i >= 5) messages.emplace_back(msg::CalculatorLtStageAdded{});
        messages.emplace_back(msg::CalculatorLtStageChanged{i, LtStageColumn::Pace, kPaces[i]});
        messages.emplace_back(msg::CalculatorLtStageChanged{i, LtStageColumn::Lactate, kLactates[i]});
        messages.emplace_back(msg::CalculatorLtStageChanged{i, LtStageColumn::HeartRate, kHeartRates[i]});
    }
    // Modified Dmax fits the cubic, the most work a keystroke can cause.
    messages.emplace_back(msg::CalculatorLt2MethodChanged{calculators::LactateThresholdMethod::ModifiedDmax});
    return messages;
}

// Alternates the seventh stage's lactate so every keystroke changes the
// result and the plot.
msg::CalculatorLtStageChanged keystroke(std::size_t n) {
    return {6, LtStageColumn::Lactate, n % 2 == 0 ? "2.2" : "2.25"};
}

void lactate_keystroke_to_redrawn_window(benchmark::State& state) {
    bench_gui::start_offscreen_qt();
    app::Args args;
    args.settings = "/nonexistent/settings.json";
    auto booted = app::App::boot(args, app::Platform::without_dialogs(), app::FileLocations{});
    gui::Runtime runtime(std::move(booted.app));
    runtime.start(std::move(booted.task));
    runtime.handle(msg::OpenCalculator{});
    QApplication::processEvents();
    gui::TopLevelWindow* window = runtime.window(*runtime.app().windows.calculator);
    window->resize(1000, 900);
    runtime.handle(msg::CalculatorTabSelected{app::CalculatorTab::LactateThresholds});
    for (const app::Message& message : ten_stage_test()) runtime.handle(message);
    window->repaint();
    if (!runtime.app().calculator.lactate.outcome || runtime.app().calculator.lactate.plot.curve.empty()) {
        state.SkipWithError("the step test gave no curve");
        return;
    }
    std::size_t n = 0;
    for (auto _ : state) {
        runtime.handle(keystroke(n++));
        window->repaint();
    }
}
BENCHMARK(lactate_keystroke_to_redrawn_window)->Unit(benchmark::kMicrosecond);

void lactate_recompute(benchmark::State& state) {
    app::App app{app::Platform::without_dialogs()};
    for (const app::Message& message : ten_stage_test()) app.update(message);
    std::size_t n = 0;
    for (auto _ : state) {
        app.update(keystroke(n++));
        benchmark::DoNotOptimize(app.calculator.lactate.plot);
    }
}
BENCHMARK(lactate_recompute)->Unit(benchmark::kMicrosecond);

}  // namespace

// The progress window over the generated 2,000-workout plan: opening it, from
// the message to the painted frame (every figure worked out, the window
// built, laid out and painted), and one step of the chart's cursor with the
// arrow keys, from the key to the changed parts of the window repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include "app/app.h"
#include "gui/progress/fitness_chart.h"
#include "gui/runtime/runtime.h"
#include "gui/runtime/top_level_window.h"
#include "large_plan_runtime.h"

namespace {

void opening_the_progress_window(benchmark::State& state) {
    auto runtime = bench_gui::runtime_on_large_plan();
    gui::TopLevelWindow* window = runtime->window(*runtime->app().windows.main);
    for (auto _ : state) {
        runtime->handle(msg::OpenProgressDialog{});
        window->repaint();
        state.PauseTiming();
        runtime->handle(msg::CloseModal{});
        window->repaint();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(runtime->app().current_plan()->m_workouts.size()) + " workouts");
}
BENCHMARK(opening_the_progress_window)->Unit(benchmark::kMillisecond);

// Right until the plan's last day, then Left back, so every step moves.
void moving_the_chart_cursor(benchmark::State& state) {
    auto runtime = bench_gui::runtime_on_large_plan();
    gui::TopLevelWindow* window = runtime->window(*runtime->app().windows.main);
    runtime->handle(msg::OpenProgressDialog{});
    window->repaint();
    auto* chart = window->findChild<gui::progress::FitnessChart*>();
    if (!chart) std::abort();
    const model::Plan& plan = *runtime->app().current_plan();
    runtime->handle(msg::ProgressDayPointed{plan.m_start});
    int key = Qt::Key_Right;
    for (auto _ : state) {
        const auto cursor = runtime->app().progress.cursor;
        if (cursor == plan.m_end) key = Qt::Key_Left;
        if (cursor == plan.m_start) key = Qt::Key_Right;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(chart, &press);
        // The runtime handles the key's message once the event is done; Qt
        // then paints what changed, as on screen.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    state.SetLabel(std::to_string(util::days_between(plan.m_start, plan.m_end) + 1) + " days");
}
BENCHMARK(moving_the_chart_cursor)->Unit(benchmark::kMillisecond);

}  // namespace

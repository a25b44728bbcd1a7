// Time from handing a message to the dispatcher until the main window has
// been rendered from the new state and Qt has laid it out and painted it
// (offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/app.h"
#include "offscreen_qt.h"
#include "gui/runtime/runtime.h"
#include "gui/runtime/top_level_window.h"
#include "io/plan_file.h"
#include "support/plan_generator.h"
#include "support/temp_dir.h"

namespace {

// A runtime with its main window open, on no plan or on a plan of `workouts`
// workouts loaded from a file.
std::unique_ptr<gui::Runtime> started(std::size_t workouts) {
    bench_gui::start_offscreen_qt();
    static support::TempDir dir;
    support::write_text(dir.file("broken.json"), "{");
    app::Args args;
    args.settings = "/nonexistent/settings.json";
    if (workouts > 0) {
        const std::string path = dir.file("plan.json");
        if (!io::save_plan_to_json(path, support::make_large_plan(workouts, 4))) std::abort();
        args.plan = path;
    }
    app::Platform platform = app::Platform::without_dialogs();
    // Every Open Plan picks a broken file, so it ends in a notice.
    platform.choose_file_to_open = [](const app::FileFilter&) { return std::optional(dir.file("broken.json")); };
    auto booted = app::App::boot(args, std::move(platform), app::FileLocations{});
    auto runtime = std::make_unique<gui::Runtime>(std::move(booted.app));
    runtime->start(std::move(booted.task));
    QApplication::processEvents();
    return runtime;
}

void typing_in_the_plan_name(benchmark::State& state) {
    auto runtime = started(static_cast<std::size_t>(state.range(0)));
    gui::TopLevelWindow* window = runtime->window(*runtime->app().windows.main);
    std::string name = "Plan";
    for (auto _ : state) {
        name += 'x';
        if (name.size() > 40) name = "Plan";
        runtime->handle(msg::PlanNameChanged{name});
        window->repaint();
    }
    state.SetLabel(state.range(0) == 0 ? "no plan open" : "2000 workouts");
}
BENCHMARK(typing_in_the_plan_name)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

void showing_and_closing_a_notice(benchmark::State& state) {
    auto runtime = started(static_cast<std::size_t>(state.range(0)));
    gui::TopLevelWindow* window = runtime->window(*runtime->app().windows.main);
    for (auto _ : state) {
        runtime->handle(msg::OpenPlan{});
        window->repaint();
        runtime->handle(msg::CloseModal{});
        // The event loop deletes the closed dialog; left waiting, hundreds of
        // them would pile up under the dialog layer and slow every run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window->repaint();
    }
}
BENCHMARK(showing_and_closing_a_notice)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Opening a report dialog over a large plan: the message, every check or
// summary computed afresh, the dialog built, laid out and painted. Closing
// it again is not timed.
void opening_a_report(benchmark::State& state) {
    auto runtime = started(2000);
    gui::TopLevelWindow* window = runtime->window(*runtime->app().windows.main);
    const bool validation = state.range(0) == 0;
    const app::Message open = validation ? app::Message(msg::OpenPlanValidationDialog{}) : msg::OpenSummaryDialog{};
    for (auto _ : state) {
        runtime->handle(open);
        window->repaint();
        state.PauseTiming();
        runtime->handle(msg::CloseModal{});
        window->repaint();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetLabel(validation ? "validation report, 2000 workouts" : "plan summary, 2000 workouts");
}
BENCHMARK(opening_a_report)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

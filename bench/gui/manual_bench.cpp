// The user manual with the program's own pages: opening its window (listing
// and titling every page, building and painting the window) and switching
// from one page to the next (reading, laying out and painting the page).
// Both should fit in one frame, 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/app.h"
#include "gui/runtime/runtime.h"
#include "gui/runtime/top_level_window.h"

namespace {

// Both benchmarks call this, and the library may run each of them more than once, so the
// application object is made on the first call and reused, while every call boots a fresh runtime.
std::unique_ptr<gui::Runtime> started_with_docs() {
    // QApplication keeps a reference to argc and the argv pointers for its whole life, so these
    // must outlive this call.
    static int argc = 1;
    static char name[] = "pacewright_gui_bench";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        // Qt picks its platform plugin while QApplication is constructed, so the variable has to
        // be set before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    app::Args args;
    args.settings = "/nonexistent/settings.json";
    app::FileLocations files;
    files.docs_folder = PACEWRIGHT_DOCS_DIR;
    auto booted = app::App::boot(args, app::Platform::without_dialogs(), files);
    auto runtime = std::make_unique<gui::Runtime>(std::move(booted.app));
    runtime->start(std::move(booted.task));
    QApplication::processEvents();
    return runtime;
}

void opening_the_manual(benchmark::State& state) {
    auto runtime = started_with_docs();
    for (auto _ : state) {
        runtime->handle(msg::OpenManual{});
        // Read anew on each pass, and dereferenced unchecked: handling OpenManual must have set
        // the id by the time it returns.
        const app::WindowId id = *runtime->app().windows.manual;
        runtime->handle(msg::WindowOpened{app::WindowKind::Manual, id});
        runtime->window(id)->repaint();
        // Closing stays outside the timing, so a pass measures only opening and the first paint.
        state.PauseTiming();
        runtime->handle(msg::KeyboardShortcut{id, app::ShortcutAction::CloseWindow});
        runtime->handle(msg::WindowClosed{id});
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(runtime->app().manual.entries.size()) + " pages");
}
BENCHMARK(opening_the_manual)->Unit(benchmark::kMillisecond);

void switching_pages(benchmark::State& state) {
    auto runtime = started_with_docs();
    runtime->handle(msg::OpenManual{});
    const app::WindowId id = *runtime->app().windows.manual;
    gui::TopLevelWindow* window = runtime->window(id);
    const auto entries = runtime->app().manual.entries;
    // An empty list would make both the index and the modulo below invalid.
    if (entries.empty()) {
        state.SkipWithError("no pages in " PACEWRIGHT_DOCS_DIR);
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        runtime->handle(msg::ManualDocSelected{entries[next].file_name});
        window->repaint();
        // Wraps round: with three pages the order is 0, 1, 2, 0.
        next = (next + 1) % entries.size();
    }
    state.SetLabel(std::to_string(entries.size()) + " pages in turn");
}
BENCHMARK(switching_pages)->Unit(benchmark::kMillisecond);

}  // namespace

// The main window's heavier actions over the 2,000-workout plan, each timed
// from the message to the painted window, once with a screen reader
// listening and once without, so the cost of accessibility shows as the
// ratio of two rows of one run: collapsing and expanding a period, ticking a
// workout type in the filter again, and opening each dialog. Besides, how
// long a reader takes to go through the table's items.
#include <array>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>

#include "app/app.h"
#include "gui/main_window/main_view.h"
#include "gui/main_window/plan_table/plan_table_view.h"
#include "gui/runtime/runtime.h"
#include "gui/runtime/top_level_window.h"
#include "large_plan_runtime.h"
#include "support/qt/screen_reader.h"

namespace {

struct OpenedWindow {
    explicit OpenedWindow(bool listening) : runtime(bench_gui::runtime_on_large_plan()) {
        if (listening) reader.emplace();
        window = runtime->window(*runtime->app().windows.main);
        window->repaint();
    }
    // A message and the frame that shows it.
    void show(const app::Message& message) {
        if (reader) reader->forget();
        runtime->handle(message);
        window->repaint();
    }
    // What the last message made the screen reader hear, as a figure of the
    // run: a count that grows is a cost for every assistive tool.
    void count_events(benchmark::State& state) const {
        if (reader) state.counters["events"] = static_cast<double>(reader->heard().size());
    }
    void close_dialog() {
        show(msg::CloseModal{});
        // The event loop deletes the closed dialog; left waiting, they would
        // pile up under the dialog layer and slow every run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::optional<testing_qt::ScreenReader> reader;
    std::unique_ptr<gui::Runtime> runtime;
    gui::TopLevelWindow* window = nullptr;
};

const char* listener(std::int64_t listening) { return listening != 0 ? "screen reader" : "no screen reader"; }

// Times `timed` alone; `undo` puts the window back between runs.
void time_action(benchmark::State& state, OpenedWindow& window, const app::Message& timed, const app::Message& undo) {
    for (auto _ : state) {
        window.show(timed);
        window.count_events(state);
        state.PauseTiming();
        window.show(undo);
        state.ResumeTiming();
    }
    state.SetLabel(listener(state.range(0)));
}

void collapsing_a_period(benchmark::State& state) {
    OpenedWindow window(state.range(0) != 0);
    time_action(state, window, msg::PeriodCollapsedChanged{1, true}, msg::PeriodCollapsedChanged{1, false});
}
BENCHMARK(collapsing_a_period)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void expanding_a_period(benchmark::State& state) {
    OpenedWindow window(state.range(0) != 0);
    window.show(msg::PeriodCollapsedChanged{1, true});
    time_action(state, window, msg::PeriodCollapsedChanged{1, false}, msg::PeriodCollapsedChanged{1, true});
}
BENCHMARK(expanding_a_period)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// With the Filter dialog open, as the user ticks it there.
void ticking_run_again_in_the_filter(benchmark::State& state) {
    OpenedWindow window(state.range(0) != 0);
    window.show(msg::OpenFilterDialog{});
    time_action(state, window, msg::FilterWorkoutTypeToggled{model::WorkoutType::Run, true},
                msg::FilterWorkoutTypeToggled{model::WorkoutType::Run, false});
}
BENCHMARK(ticking_run_again_in_the_filter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A screen reader's review of the table: every item it lists, by name and
// role, as a reader walks it to read the rows aloud.
void reviewing_the_table(benchmark::State& state) {
    OpenedWindow window(true);
    QWidget* table = window.window->main_view()->plan_table();
    std::size_t items = 0;
    for (auto _ : state) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(table);
        items = static_cast<std::size_t>(list->childCount());
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* item = list->child(i);
            benchmark::DoNotOptimize(item->text(QAccessible::Name));
            benchmark::DoNotOptimize(item->role());
        }
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(reviewing_the_table)->Unit(benchmark::kMillisecond);

struct DialogOpening {
    const char* name;
    app::Message open;
};

const std::array kDialogs{
    DialogOpening{"New Workout", msg::OpenNewWorkoutDialog{}},
    DialogOpening{"Edit Workout", msg::OpenEditWorkoutDialog{}},
    DialogOpening{"Move Workout", msg::OpenMoveWorkoutDialog{}},
    DialogOpening{"Duplicate Workout", msg::OpenDuplicateWorkoutDialog{}},
    DialogOpening{"Import Workout", msg::OpenImportWorkoutDialog{}},
    DialogOpening{"Filter", msg::OpenFilterDialog{}},
    DialogOpening{"Plan Summary", msg::OpenSummaryDialog{}},
    DialogOpening{"Block Summary", msg::OpenBlockSummaryDialog{}},
    DialogOpening{"Competitions", msg::OpenCompetitionsDialog{}},
    DialogOpening{"Settings", msg::OpenSettingsDialog{}},
    DialogOpening{"User", msg::OpenUserDialog{}},
    DialogOpening{"Calendar", msg::OpenCalendarDialog{}},
    DialogOpening{"Validate", msg::OpenPlanValidationDialog{}},
    DialogOpening{"Progress", msg::OpenProgressDialog{}},
    DialogOpening{"Link Garmin Activity", msg::OpenLinkGarminActivityDialog{}},
    DialogOpening{"Match Runs", msg::OpenMatchRunsDialog{}},
    DialogOpening{"About", msg::OpenAboutDialog{}},
};

// Arguments: the dialog's place in kDialogs, then whether a screen reader
// listens.
void opening_a_dialog(benchmark::State& state) {
    const DialogOpening& dialog = kDialogs[static_cast<std::size_t>(state.range(0))];
    OpenedWindow window(state.range(1) != 0);
    for (auto _ : state) {
        window.show(dialog.open);
        window.count_events(state);
        state.PauseTiming();
        window.close_dialog();
        state.ResumeTiming();
    }
    state.SetLabel(std::string(dialog.name) + ", " + listener(state.range(1)));
}
BENCHMARK(opening_a_dialog)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(kDialogs.size()) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

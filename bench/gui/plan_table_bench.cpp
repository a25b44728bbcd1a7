// The plan table under typing: one keystroke in a workout's notes, from the
// message to the table redrawn (dispatch with the history hook, deriving the
// rows, telling the view what changed, painting), and the memory the undo
// history holds after many single-field edits.
#include <malloc.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>

#include "app/app.h"
#include "offscreen_qt.h"
#include "gui/main_window/plan_table/plan_table_model.h"
#include "gui/main_window/plan_table/plan_table_view.h"
#include "support/plan_generator.h"

namespace {

std::size_t heap_in_use() { return mallinfo2().uordblks; }

// The first workout row on screen, so the edited row is one the user sees.
std::size_t first_shown_workout(const gui::plan_table::PlanTableView& view) {
    for (int row = 0; row < view.rows().size(); ++row)
        if (view.rows().row_at(row).kind == app::TableRowKind::Workout) return view.rows().row_at(row).workout;
    return 0;
}

void keystroke_in_workout_notes(benchmark::State& state) {
    bench_gui::start_offscreen_qt();
    app::App app{app::Platform::without_dialogs()};
    app.set_loaded_plan(support::make_large_plan(static_cast<std::size_t>(state.range(0)), 4), "bench.json");
    gui::plan_table::PlanTableView view([](app::Message) {});
    view.resize(1300, 800);
    view.show();
    view.render(app);
    QApplication::processEvents();
    const std::size_t workout = first_shown_workout(view);
    std::string notes;
    for (auto _ : state) {
        notes += 'x';
        if (notes.size() > 60) notes.clear();
        app.update(msg::WorkoutNotesChanged{workout, notes});
        view.render(app);
        view.viewport()->repaint();
    }
    state.SetLabel(std::to_string(state.range(0)) + " workouts, " + std::to_string(view.rows().size()) + " rows");
}
BENCHMARK(keystroke_in_workout_notes)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Dragging the scroll bar over a long plan: each step moves the bar by a
// small amount, as a pointer drag does, and the table brings the rows that
// came into view their widgets and paints them.
void dragging_the_scroll_bar(benchmark::State& state) {
    bench_gui::start_offscreen_qt();
    app::App app{app::Platform::without_dialogs()};
    app.set_loaded_plan(support::make_large_plan(2000, 4), "bench.json");
    gui::plan_table::PlanTableView view([](app::Message) {});
    view.resize(1180, 560);
    view.show();
    view.render(app);
    QApplication::processEvents();
    QScrollBar* bar = view.verticalScrollBar();
    // About what one pixel of pointer travel covers on a bar this long.
    const int step = std::max(1, bar->maximum() / view.viewport()->height());
    int direction = 1;
    for (auto _ : state) {
        if (bar->value() + direction * step > bar->maximum() || bar->value() + direction * step < 0)
            direction = -direction;
        bar->setValue(bar->value() + direction * step);
        view.viewport()->repaint();
    }
    state.SetLabel("2000 workouts, " + std::to_string(step) + " rows a step");
}
BENCHMARK(dragging_the_scroll_bar)->Unit(benchmark::kMillisecond);

// Heap held by 100 undo steps, each an edit of another workout, against the
// heap of the plan itself.
void history_after_hundred_edits(benchmark::State& state) {
    for (auto _ : state) {
        const std::size_t empty = heap_in_use();
        app::App app{app::Platform::without_dialogs()};
        app.set_loaded_plan(support::make_large_plan(2000, 4), "bench.json");
        // The saved copy shares every workout, so this counts one plan.
        const std::size_t with_plan = heap_in_use();
        for (std::size_t i = 0; i < 100; ++i) app.update(msg::WorkoutNotesChanged{i * 7, "edited"});
        const std::size_t after_edits = heap_in_use();
        benchmark::DoNotOptimize(app);
        const double plan_bytes = static_cast<double>(with_plan - empty);
        const double history_bytes = static_cast<double>(after_edits - with_plan);
        state.counters["plan_KiB"] = plan_bytes / 1024;
        state.counters["history_KiB"] = history_bytes / 1024;
        state.counters["history_share_%"] = 100 * history_bytes / plan_bytes;
        state.counters["undo_steps"] = static_cast<double>(app.history.undo.size());
        std::size_t kept_boxes = 0;
        for (const auto& step : app.history.undo) kept_boxes += step.middle.size();
        state.counters["boxes_in_steps"] = static_cast<double>(kept_boxes);
    }
}
BENCHMARK(history_after_hundred_edits)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

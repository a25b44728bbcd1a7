// The calendar over a large plan: opening it (the dialog built, the month
// laid out and painted) and stepping to the next month, each from the
// message to the painted dialog. Every drawing gathers the whole plan's
// entries afresh, so both must stay well within a frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "app/app.h"
#include "gui/dialogs/dialogs.h"
#include "support/plan_generator.h"

namespace {

void start_qt() {
    static int argc = 1;
    static char name[] = "pacewright_gui_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

app::App app_with_plan(std::size_t workouts) {
    app::App app{app::Platform::without_dialogs()};
    app.set_loaded_plan(support::make_large_plan(workouts, 4), "bench.json");
    return app;
}

void opening_the_calendar(benchmark::State& state) {
    start_qt();
    app::App app = app_with_plan(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        app.update(msg::OpenCalendarDialog{});
        gui::DialogView view = gui::calendar_dialog(app, [](app::Message) {});
        view.widget->resize(1200, 700);
        view.widget->show();
        view.widget->repaint();
        state.PauseTiming();
        delete view.widget;
        app.update(msg::CloseModal{});
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(state.range(0)) + " workouts");
}
BENCHMARK(opening_the_calendar)->Arg(2000)->Unit(benchmark::kMillisecond);

void stepping_a_month(benchmark::State& state) {
    start_qt();
    app::App app = app_with_plan(static_cast<std::size_t>(state.range(0)));
    app.update(msg::OpenCalendarDialog{});
    gui::DialogView view = gui::calendar_dialog(app, [](app::Message) {});
    view.widget->resize(1200, 700);
    view.widget->show();
    QApplication::processEvents();
    const util::Date first_month = app.calendar.shown_month;
    int steps = 0;
    for (auto _ : state) {
        // Walk through the plan's months with entries, then start over.
        app.update(++steps % 24 == 0 ? app::Message(msg::CalendarDaySelected{first_month}) : msg::CalendarNextMonth{});
        view.render(app);
        view.widget->repaint();
    }
    delete view.widget;
    state.SetLabel(std::to_string(state.range(0)) + " workouts");
}
BENCHMARK(stepping_a_month)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

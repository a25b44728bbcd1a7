// The calendar over a large plan, each figure from the message (or the mouse
// event) to the painted dialog: opening it, stepping to the next month,
// dropping a dragged chip on another day, and one step of the pointer over
// the grid while dragging. The plan's entries are sorted once per change of
// the plan, so none of these should grow with the plan's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "app/app.h"
#include "gui/calendar/calendar_day_cell.h"
#include "gui/calendar/entry_chip.h"
#include "gui/dialogs/dialogs.h"
#include "offscreen_qt.h"
#include "support/plan_generator.h"

namespace {

app::App app_with_plan(std::size_t workouts) {
    app::App app{app::Platform::without_dialogs()};
    app.set_loaded_plan(support::make_large_plan(workouts, 4), "bench.json");
    return app;
}

// The open calendar, drawn at a common window size, with the messages its
// widgets send handed to the app at once.
struct OpenCalendar {
    explicit OpenCalendar(std::size_t workouts) : app(app_with_plan(workouts)) {
        bench_gui::start_offscreen_qt();
        app.update(msg::OpenCalendarDialog{});
        view = gui::calendar_dialog(app, [this](app::Message m) { app.update(m); });
        view.widget->resize(1200, 760);
        view.widget->show();
        QApplication::processEvents();
    }
    ~OpenCalendar() { delete view.widget; }

    void draw() {
        view.render(app);
        view.widget->repaint();
    }
    std::vector<gui::CalendarDayCell*> days() const {
        std::vector<gui::CalendarDayCell*> shown;
        for (auto* cell : view.widget->findChildren<gui::CalendarDayCell*>())
            if (cell->isVisible()) shown.push_back(cell);
        return shown;
    }
    gui::EntryChip* first_chip() const {
        for (gui::CalendarDayCell* cell : days())
            if (!cell->shown_chips().empty()) return cell->shown_chips().front();
        return nullptr;
    }

    app::App app;
    gui::DialogView view{};
};

void send_mouse(QWidget* chip, QEvent::Type type, QPoint global) {
    const QPoint local = chip->mapFromGlobal(global);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, local, global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(chip, &event);
}

QPoint middle_of(QWidget* widget) { return widget->mapToGlobal(widget->rect().center()); }

void opening_the_calendar(benchmark::State& state) {
    bench_gui::start_offscreen_qt();
    app::App app = app_with_plan(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        app.update(msg::OpenCalendarDialog{});
        gui::DialogView view = gui::calendar_dialog(app, [](app::Message) {});
        view.widget->resize(1200, 760);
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
    OpenCalendar calendar(static_cast<std::size_t>(state.range(0)));
    const util::Date first_month = calendar.app.calendar.shown_month;
    int steps = 0;
    for (auto _ : state) {
        // Walk through the plan's months with entries, then start over.
        calendar.app.update(++steps % 24 == 0 ? app::Message(msg::CalendarDaySelected{first_month})
                                              : msg::CalendarNextMonth{});
        calendar.draw();
    }
    state.SetLabel(std::to_string(state.range(0)) + " workouts");
}
BENCHMARK(stepping_a_month)->Arg(2000)->Unit(benchmark::kMillisecond);

// Each drop moves a workout one day on and changes the plan, so the next
// drawing sorts the plan's entries afresh, as after any edit.
void dropping_a_chip(benchmark::State& state) {
    OpenCalendar calendar(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        gui::EntryChip* chip = calendar.first_chip();
        const auto days = calendar.days();
        const auto from = std::find(days.begin(), days.end(), chip->parentWidget());
        gui::CalendarDayCell* target = (from + 1 == days.end()) ? days.front() : *(from + 1);
        send_mouse(chip, QEvent::MouseButtonPress, middle_of(chip));
        send_mouse(chip, QEvent::MouseMove, middle_of(target));
        state.ResumeTiming();
        send_mouse(chip, QEvent::MouseButtonRelease, middle_of(target));
        calendar.draw();
    }
    state.SetLabel(std::to_string(state.range(0)) + " workouts");
}
BENCHMARK(dropping_a_chip)->Arg(2000)->Unit(benchmark::kMillisecond);

// The pointer crosses from one day to the next while a chip is held: the
// highlight moves and the dialog is painted again.
void hovering_while_dragging(benchmark::State& state) {
    OpenCalendar calendar(static_cast<std::size_t>(state.range(0)));
    gui::EntryChip* chip = calendar.first_chip();
    const auto days = calendar.days();
    send_mouse(chip, QEvent::MouseButtonPress, middle_of(chip));
    std::size_t over = 0;
    for (auto _ : state) {
        over = (over + 1) % days.size();
        send_mouse(chip, QEvent::MouseMove, middle_of(days[over]));
        calendar.view.widget->repaint();
    }
    send_mouse(chip, QEvent::MouseButtonRelease, chip->mapToGlobal(QPoint(2, 2)));
    state.SetLabel(std::to_string(state.range(0)) + " workouts");
}
BENCHMARK(hovering_while_dragging)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

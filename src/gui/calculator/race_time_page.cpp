/*
 * Builds the race time tab: a table with one row per race distance, each with two inputs and two
 * estimates. An edit dispatches the row number and the raw text, and each row's binding then reads
 * its texts back from the state. No estimate is worked out here. One more binding shows the
 * model's error below the table.
 */
#include <QLabel>
#include <QLineEdit>

#include "app/app.h"
#include "gui/calculator/grid.h"
#include "gui/calculator/pages.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"

namespace gui::calculator {

QWidget* race_time_page(const Dispatch& dispatch, form::Bindings& bindings) {
    Grid table = grid(
        {"Distance", "Your Time (hh:mm:ss)", "Your Pace (mm:ss/km)", "Estimated Time", "Estimated Pace (mm:ss/km)"});
    // The position in this list is the row's identity. The same index goes out in the messages and
    // picks the entry in rows, estimates.times and estimates.paces, so all of them must follow
    // this order.
    static constexpr auto kDistances = model::all_values<calculators::RaceDistance>();
    for (std::size_t row = 0; row < kDistances.size(); ++row) {
        const QString distance = form::display(kDistances[row]);
        // `row` is captured by value because the handler runs long after the loop has ended.
        // Typing a time in the first row sends {0, text}.
        auto* time = form::text_input("hh:mm:ss", [row, dispatch](const std::string& text) {
            dispatch(msg::CalculatorRaceTimeChanged{row, text});
        });
        auto* pace = form::text_input("mm:ss", [row, dispatch](const std::string& text) {
            dispatch(msg::CalculatorRacePaceChanged{row, text});
        });
        // The placeholders are the same in every row, so the distance in the name is what tells
        // the fields apart for a screen reader.
        time->setAccessibleName(distance + " time");
        pace->setAccessibleName(distance + " pace");
        QLabel* estimated_time = value_text();
        QLabel* estimated_pace = value_text();
        add_grid_row(table, {layout::plain_text(distance), time, pace, estimated_time, estimated_pace});
        bindings.push_back([=](const app::App& app) {
            const app::RaceTimeCalculator& calculator = app.calculator.race_times;
            set_text(time, qt_text(calculator.rows[row].time));
            set_text(pace, qt_text(calculator.rows[row].pace));
            set_text(estimated_time, qt_text(calculator.estimates.times[row]));
            set_text(estimated_pace, qt_text(calculator.estimates.paces[row]));
        });
    }
    QLabel* model_error = form::wrapped(layout::error_text({}));
    bindings.push_back([model_error](const app::App& app) {
        const auto& error = app.calculator.race_times.model_error;
        set_visible(model_error, error.has_value());
        // With no error the label is emptied as well as hidden, so no old message stays in it.
        set_text(model_error, qt_text(error.value_or("")));
    });
    return layout::calculator_page(
        {layout::section("Race Times",
                         {table.widget, form::wrapped(layout::hint_text(
                                            "Enter a known time or pace for any distance; estimates for "
                                            "all distances are averaged from every convertible entry."))}),
         model_error});
}

}  // namespace gui::calculator

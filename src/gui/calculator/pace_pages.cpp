/*
 * Builds the converter tab and the percentage tab, which both use pace_velocity_rows for their two
 * linked fields. Typing dispatches a message with the raw text, and nothing is converted here; the
 * bindings copy the resulting texts and errors from the state back into the widgets. Each page
 * supplies its own message types and a function that finds its pair in the state, so the tabs
 * share the row code but not their values.
 */
#include <QLabel>

#include "app/app.h"
#include "gui/calculator/grid.h"
#include "gui/calculator/pages.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"

namespace gui::calculator {
namespace {

using form::Bindings;
using PairOf = const app::PaceVelocityTexts& (*)(const app::App&);

// A pace row and a velocity row that show one pair of texts, with the error
// of the one typed last beneath it; typing into either reports it as
// `PaceTyped` or `VelocityTyped`.
template <class PaceTyped, class VelocityTyped>
std::vector<QWidget*> pace_velocity_rows(PairOf pair_of, const Dispatch& dispatch, Bindings& bindings) {
    // A checked input has two faces: `input` receives the text, while `widget` is what goes into
    // the form row.
    const form::CheckedInput pace =
        form::checked(form::text_input("5:00", [dispatch](const std::string& text) { dispatch(PaceTyped{text}); }));
    const form::CheckedInput velocity = form::checked(
        form::text_input("12.00", [dispatch](const std::string& text) { dispatch(VelocityTyped{text}); }));
    // Both fields are written from the same pair, so an edit in one reaches the other through the
    // state. Errors are passed to both on each run, since the error can move from one field to the
    // other.
    bindings.push_back([=](const app::App& app) {
        const app::PaceVelocityTexts& texts = pair_of(app);
        set_text(pace.input, qt_text(texts.pace));
        set_text(velocity.input, qt_text(texts.velocity));
        pace.show_error(texts.error_in(app::PaceVelocityTexts::Field::Pace));
        velocity.show_error(texts.error_in(app::PaceVelocityTexts::Field::Velocity));
    });
    return {layout::form_row("Pace (min/km):", pace.widget), layout::form_row("Velocity (km/h):", velocity.widget)};
}

}  // namespace

QWidget* pace_velocity_page(const Dispatch& dispatch, Bindings& bindings) {
    std::vector<QWidget*> rows{
        layout::hint_text("Enter a pace or a velocity; the other value is converted automatically.")};
    // The reference return type is required: without it the lambda would return a copy and would
    // not convert to PairOf. It must also capture nothing, because a capturing lambda has no
    // function pointer form.
    const PairOf converter = [](const app::App& app) -> const app::PaceVelocityTexts& {
        return app.calculator.converter;
    };
    for (QWidget* row :
         pace_velocity_rows<msg::CalculatorPaceChanged, msg::CalculatorVelocityChanged>(converter, dispatch, bindings))
        rows.push_back(row);
    return layout::calculator_page({layout::section("Conversion", rows)});
}

QWidget* percentage_page(const Dispatch& dispatch, Bindings& bindings) {
    std::vector<QWidget*> input{
        layout::hint_text("Enter a pace or a velocity. The result runs at the given percentage of that velocity.")};
    const PairOf input_pair = [](const app::App& app) -> const app::PaceVelocityTexts& {
        return app.calculator.percentage.input;
    };
    for (QWidget* row :
         pace_velocity_rows<msg::CalculatorPercentagePaceChanged, msg::CalculatorPercentageVelocityChanged>(
             input_pair, dispatch, bindings))
        input.push_back(row);
    auto* percentage = form::number_input<msg::CalculatorPercentageValueChanged>(0, 100, dispatch);
    input.push_back(layout::form_row("Percentage (%):", percentage));

    QLabel* result_pace = value_text();
    QLabel* result_velocity = value_text();
    // The input pair already has its own binding from pace_velocity_rows, so this one covers just
    // the percentage and the result texts, which arrive ready to show.
    bindings.push_back([=](const app::App& app) {
        const app::PercentageCalculator& calculator = app.calculator.percentage;
        form::show_number(percentage, calculator.percentage);
        set_text(result_pace, qt_text(calculator.result_pace));
        set_text(result_velocity, qt_text(calculator.result_velocity));
    });
    return layout::calculator_page(
        {layout::section("Input", input),
         layout::section("Result", {layout::form_row("Pace (min/km):", result_pace),
                                    layout::form_row("Velocity (km/h):", result_velocity)})});
}

}  // namespace gui::calculator

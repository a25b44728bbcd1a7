/*
 * Builds the VDOT tab from an input section and a set of result sections. The inputs dispatch what
 * was typed or picked, and one binding writes the state back and shows only the rows that the
 * chosen source needs. A second binding takes the outcome from the state and shows an error, the
 * results, or neither. Both work on widgets that are created once, so a change of source or
 * outcome only alters texts and visibility.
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
namespace calc = calculators;

// The order matters: label i stands beside entry i of the pace texts, so a change here must match
// the order in which those are produced.
constexpr const char* kPaceRows[] = {"Easy", "Marathon", "Threshold", "Interval", "Repetition"};

QWidget* input_section(const Dispatch& dispatch, Bindings& bindings) {
    auto* source = form::enum_pick_list<app::VdotInputSource>({}, sends<msg::CalculatorVdotSourceChanged>, dispatch);
    auto* vdot = form::text_input(
        "e.g. 50", [dispatch](const std::string& text) { dispatch(msg::CalculatorVdotValueChanged{text}); });
    auto* distance = form::enum_pick_list<calc::VdotDistance>({}, sends<msg::CalculatorVdotDistanceChanged>, dispatch);
    distance->setAccessibleName("Distance");
    auto* custom = form::text_input(
        "meters", [dispatch](const std::string& text) { dispatch(msg::CalculatorVdotCustomDistanceChanged{text}); });
    custom->setAccessibleName("Custom distance (m)");
    custom->setFixedWidth(form::kNarrowWidth);
    // The unit is a label of its own so that it can be hidden together with the custom distance
    // field.
    QLabel* metres = layout::plain_text("m");
    auto* time = form::text_input(
        "hh:mm:ss", [dispatch](const std::string& text) { dispatch(msg::CalculatorVdotTimeChanged{text}); });
    QWidget* vdot_row = layout::form_row("VDOT:", vdot);
    QWidget* distance_row = layout::form_row("Distance:", layout::row({distance, custom, metres}, 10));
    QWidget* time_row = layout::form_row("Time (hh:mm:ss):", time);

    bindings.push_back([=](const app::App& app) {
        const app::VdotCalculator& calculator = app.calculator.vdot;
        // A known VDOT needs just its own row; any other source needs the distance and time rows
        // instead.
        const bool known = calculator.source == app::VdotInputSource::KnownVdot;
        const bool custom_distance = calculator.distance == calc::VdotDistance::Custom;
        form::show_choice(source, calculator.source);
        form::show_choice(distance, calculator.distance);
        set_text(vdot, qt_text(calculator.vdot));
        set_text(custom, qt_text(calculator.custom_distance));
        set_text(time, qt_text(calculator.time));
        set_visible(vdot_row, known);
        set_visible(distance_row, !known);
        set_visible(time_row, !known);
        // These two sit inside distance_row, so they appear only when that row is shown and the
        // custom distance is picked.
        set_visible(custom, custom_distance);
        set_visible(metres, custom_distance);
    });
    return layout::section("Input", {layout::form_row("Input data:", source), vdot_row, distance_row, time_row});
}

// Result, training paces and equivalent race times, shown while the inputs
// give a VDOT.
std::vector<QWidget*> result_sections(Bindings& bindings) {
    QLabel* value = value_text();
    QLabel* warning = form::wrapped(layout::hint_text({}));
    QWidget* result = layout::section("Result", {layout::form_row("VDOT:", value), warning});

    Grid paces = grid({"Type", "Pace (min/km)"});
    // Kept in row order so that the binding can fill the cells by index. The binding captures a
    // copy of the list, but the pointers in it still lead to the same labels.
    std::vector<QLabel*> pace_cells;
    for (const char* type : kPaceRows) {
        pace_cells.push_back(value_text());
        add_grid_row(paces, {layout::plain_text(type), pace_cells.back()});
    }
    QWidget* paces_section =
        layout::section("Training Paces",
                        {form::wrapped(layout::hint_text(
                             "Paces follow Jack Daniels' Running Formula: easy 59-74 %, threshold 88 % and interval "
                             "97.5 % of VDOT, repetition 6 s per 400 m faster than interval, marathon at the predicted "
                             "marathon race pace.")),
                         paces.widget});

    Grid races = grid({"Distance", "Time"});
    std::vector<QLabel*> race_cells;
    // The cells follow the order of kStandardVdotDistances, and the binding relies on race_times
    // having the same order and at least as many entries.
    for (calc::VdotDistance distance : calc::kStandardVdotDistances) {
        race_cells.push_back(value_text());
        add_grid_row(races, {layout::plain_text(form::display(distance)), race_cells.back()});
    }
    QWidget* races_section = layout::section("Equivalent Race Times", {races.widget});

    QLabel* error = form::wrapped(layout::error_text({}));
    bindings.push_back([=](const app::App& app) {
        const calc::VdotOutcome outcome = app.calculator.vdot.outcome();
        // An empty outcome is neither failed nor succeeded, so the error and all three sections
        // are hidden.
        const bool failed = outcome && !*outcome;
        const bool succeeded = outcome && *outcome;
        set_visible(error, failed);
        if (failed) set_text(error, qt_text(outcome->message()));
        for (QWidget* section : {result, paces_section, races_section}) set_visible(section, succeeded);
        // Nothing below may run without a result, since **outcome would have no value to read. The
        // hidden sections keep their old texts until the next success rewrites them.
        if (!succeeded) return;
        const calc::VdotResultTexts texts = calc::vdot_result_texts(**outcome);
        set_text(value, qt_text(texts.vdot));
        set_visible(warning, texts.warning.has_value());
        set_text(warning, qt_text(texts.warning.value_or("")));
        // A result can come without training paces. This must follow the loop above, which has
        // just made the section visible along with the other two.
        set_visible(paces_section, texts.paces.has_value());
        if (texts.paces)
            for (std::size_t i = 0; i < pace_cells.size(); ++i) set_text(pace_cells[i], qt_text((*texts.paces)[i]));
        // Unlike the paces, the race times are filled for every successful result.
        for (std::size_t i = 0; i < race_cells.size(); ++i) set_text(race_cells[i], qt_text(texts.race_times[i]));
    });
    return {error, result, paces_section, races_section};
}

}  // namespace

QWidget* vdot_page(const Dispatch& dispatch, Bindings& bindings) {
    // The input section comes first, so its binding is also registered ahead of the one for the
    // results.
    std::vector<QWidget*> children{input_section(dispatch, bindings)};
    for (QWidget* section : result_sections(bindings)) children.push_back(section);
    return layout::calculator_page(children);
}

}  // namespace gui::calculator

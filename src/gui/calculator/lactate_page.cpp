#include <memory>

#include <QLabel>
#include <QPushButton>

#include "app/app.h"
#include "gui/calculator/lactate_sections.h"
#include "gui/calculator/pages.h"
#include "gui/calculator/repeated_rows.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"

namespace gui::calculator {
namespace {

using form::Bindings;
namespace calc = calculators;
using Method = calc::LactateThresholdMethod;

constexpr Method kLt1Methods[] = {Method::FixedConcentration, Method::BaselineDelta};
constexpr Method kLt2Methods[] = {Method::FixedConcentration, Method::BaselineDelta, Method::ModifiedDmax};

const app::LactateCalculator& lactate_of(const app::App& app) { return app.calculator.lactate; }

// "Remove" for one row, usable only while another row remains.
QPushButton* remove_button(const QString& what, std::size_t row, app::Message message, const Dispatch& dispatch,
                           std::size_t (*row_count)(const app::App&), Bindings& bindings) {
    QPushButton* button = layout::modal_button("Remove", std::move(message), dispatch);
    button->setAccessibleName(QStringLiteral("Remove %1 %2").arg(what).arg(row + 1));
    bindings.push_back([button, row_count](const app::App& app) { set_enabled(button, row_count(app) > 1); });
    return button;
}

template <class Changed, class Column>
QLineEdit* row_input(std::size_t row, Column column, const QString& placeholder, const QString& name,
                     const Dispatch& dispatch) {
    auto* edit = form::text_input(placeholder, [row, column, dispatch](const std::string& text) {
        dispatch(Changed{row, column, text});
    });
    edit->setAccessibleName(name);
    edit->setFixedWidth(form::kNarrowWidth);
    return edit;
}

std::size_t stage_count(const app::App& app) { return lactate_of(app).stages.size(); }
std::size_t result_count(const app::App& app) { return lactate_of(app).results.size(); }

std::vector<QWidget*> stage_row(std::size_t row, const Dispatch& dispatch, Bindings& bindings) {
    using Column = app::LtStageColumn;
    const QString stage = QStringLiteral("Stage %1").arg(row + 1);
    auto* pace = row_input<msg::CalculatorLtStageChanged>(row, Column::Pace, "mm:ss", stage + " pace", dispatch);
    auto* lactate =
        row_input<msg::CalculatorLtStageChanged>(row, Column::Lactate, "e.g. 1.8", stage + " lactate", dispatch);
    auto* heart_rate =
        row_input<msg::CalculatorLtStageChanged>(row, Column::HeartRate, "optional", stage + " heart rate", dispatch);
    bindings.push_back([=](const app::App& app) {
        const calc::LactateStepInput& input = lactate_of(app).stages[row];
        set_text(pace, qt_text(input.pace));
        set_text(lactate, qt_text(input.lactate));
        set_text(heart_rate, qt_text(input.heart_rate));
    });
    return {layout::plain_text(QString::number(row + 1)), pace, lactate, heart_rate,
            remove_button("stage", row, msg::CalculatorLtStageRemoved{row}, dispatch, stage_count, bindings)};
}

std::vector<QWidget*> result_row(std::size_t row, const Dispatch& dispatch, Bindings& bindings) {
    using Column = app::LtResultColumn;
    const QString result = QStringLiteral("Result %1").arg(row + 1);
    auto* distance = row_input<msg::CalculatorLtResultChanged>(row, Column::Distance, "e.g. 10000",
                                                               result + " distance (m)", dispatch);
    auto* time = row_input<msg::CalculatorLtResultChanged>(row, Column::Time, "hh:mm:ss", result + " time", dispatch);
    bindings.push_back([=](const app::App& app) {
        const calc::PerformanceInput& input = lactate_of(app).results[row];
        set_text(distance, qt_text(input.distance));
        set_text(time, qt_text(input.time));
    });
    return {layout::plain_text(QString::number(row + 1)), distance, time,
            remove_button("result", row, msg::CalculatorLtResultRemoved{row}, dispatch, result_count, bindings)};
}

// A table of rows whose number follows `count`.
QWidget* repeated(const QStringList& header, RepeatedRows::BuildRow build, std::size_t (*count)(const app::App&),
                  Bindings& bindings) {
    auto rows = std::make_shared<RepeatedRows>(header, std::move(build));
    bindings.push_back([rows, count](const app::App& app) { rows->render(app, count(app)); });
    return rows->widget();
}

// One threshold's criterion: the method, then the value it needs, unless
// it needs none.
template <class MethodChanged, class ValueChanged>
QWidget* criterion_row(const QString& label, std::span<const Method> methods, Method app::LactateCalculator::*method_of,
                       std::string app::LactateCalculator::*value_of, const Dispatch& dispatch, Bindings& bindings) {
    auto* method = form::enum_pick_list<Method>(
        methods, {}, [](Method m) { return app::Message(MethodChanged{m}); }, dispatch);
    QLabel* caption = layout::plain_text({});
    auto* value = form::text_input("mmol/L", [dispatch](const std::string& text) { dispatch(ValueChanged{text}); });
    value->setFixedWidth(form::kNarrowWidth);
    QLabel* unit = layout::plain_text("mmol/L");
    bindings.push_back([=](const app::App& app) {
        const app::LactateCalculator& lactate = lactate_of(app);
        const Method chosen = lactate.*method_of;
        form::show_choice(method, chosen);
        const bool has_value = chosen != Method::ModifiedDmax;
        for (QWidget* part : std::initializer_list<QWidget*>{caption, value, unit}) set_visible(part, has_value);
        set_text(caption, chosen == Method::BaselineDelta ? QStringLiteral("Rise above baseline:")
                                                          : QStringLiteral("Concentration:"));
        value->setAccessibleName(label + " " + caption->text());
        set_text(value, qt_text(lactate.*value_of));
    });
    method->setAccessibleName(label + " method");
    return layout::form_row(label + ":", form::left_row({method, caption, value, unit}, 10));
}

// A number input followed by the text that says what it is a share of.
template <class Changed>
QWidget* percent_row(const QString& label, int minimum, int maximum, const QString& of,
                     std::uint32_t app::LactateCalculator::*value_of, const Dispatch& dispatch, Bindings& bindings) {
    auto* input = form::number_input<Changed>(minimum, maximum, dispatch);
    input->setAccessibleName(QString(label).remove(QLatin1Char(':')) + " " + of);
    bindings.push_back([=](const app::App& app) { form::show_number(input, lactate_of(app).*value_of); });
    return layout::form_row(label, form::left_row({input, layout::plain_text(of)}, 10));
}

std::vector<QWidget*> step_test_sections(const Dispatch& dispatch, Bindings& bindings) {
    QWidget* stages = repeated(
        {"Stage", "Pace (mm:ss/km)", "Lactate (mmol/L)", "Heart rate (bpm)"},
        [dispatch](std::size_t row, Bindings& row_bindings) { return stage_row(row, dispatch, row_bindings); },
        stage_count, bindings);
    QWidget* input = layout::section(
        "Input",
        {stages,
         form::wrapped(layout::hint_text("Enter the pace and blood lactate of each stage. Heart rates are optional; if "
                                         "every stage has one, threshold heart rates are shown.")),
         form::left_row({layout::modal_button("Add Stage", msg::CalculatorLtStageAdded{}, dispatch)}, 10)});
    QWidget* criteria = layout::section("Threshold Criteria",
                                        {criterion_row<msg::CalculatorLt1MethodChanged, msg::CalculatorLt1ValueChanged>(
                                             "LT1", kLt1Methods, &app::LactateCalculator::lt1_method,
                                             &app::LactateCalculator::lt1_value, dispatch, bindings),
                                         criterion_row<msg::CalculatorLt2MethodChanged, msg::CalculatorLt2ValueChanged>(
                                             "LT2", kLt2Methods, &app::LactateCalculator::lt2_method,
                                             &app::LactateCalculator::lt2_value, dispatch, bindings)});
    return {input, criteria};
}

std::vector<QWidget*> results_sections(const Dispatch& dispatch, Bindings& bindings) {
    QWidget* results = repeated(
        {"Result", "Distance (m)", "Time (hh:mm:ss)"},
        [dispatch](std::size_t row, Bindings& row_bindings) { return result_row(row, dispatch, row_bindings); },
        result_count, bindings);
    QWidget* critical_speed = percent_row<msg::CalculatorLt2PercentOfCsChanged>(
        "LT2 at:", static_cast<int>(app::LactateCalculator::kLt2PercentOfCsMin),
        static_cast<int>(app::LactateCalculator::kLt2PercentOfCsMax), "% of critical speed",
        &app::LactateCalculator::lt2_percent_of_critical_speed, dispatch, bindings);
    auto* exponent = form::text_input(
        "1.06", [dispatch](const std::string& text) { dispatch(msg::CalculatorLtRiegelExponentChanged{text}); });
    exponent->setFixedWidth(form::kNarrowWidth);
    exponent->setAccessibleName("Riegel exponent");
    QWidget* riegel = layout::form_row(
        "Riegel exponent:", form::left_row({exponent, layout::hint_text("used with a single distance")}, 10));
    QPushButton* profile_bests =
        layout::modal_button("Use Profile Personal Bests", msg::CalculatorLtUseProfileBests{}, dispatch);
    auto* model = form::enum_pick_list<calc::PerformanceModel>({}, sends<msg::CalculatorLtModelChanged>, dispatch);
    bindings.push_back([=](const app::App& app) {
        const app::LactateCalculator& lactate = lactate_of(app);
        const bool uses_critical_speed = lactate.model == calc::PerformanceModel::CriticalSpeed;
        set_visible(critical_speed, uses_critical_speed);
        set_visible(riegel, !uses_critical_speed);
        set_text(exponent, qt_text(lactate.riegel_exponent));
        set_enabled(profile_bests, app.athlete.user.has_value());
        form::show_choice(model, lactate.model);
    });
    QWidget* input = layout::section(
        "Input",
        {results, critical_speed, riegel,
         form::wrapped(layout::hint_text(
             "Enter race or time-trial results. The one-hour model fits the Riegel exponent when "
             "results cover two or more distances. Critical speed needs at least two efforts, ideally "
             "between 3 and 20 minutes.")),
         form::left_row({layout::modal_button("Add Result", msg::CalculatorLtResultAdded{}, dispatch), profile_bests},
                        10)});
    QWidget* model_section =
        layout::section("Model", {layout::form_row("Model:", model),
                                  percent_row<msg::CalculatorLt1PercentOfLt2Changed>(
                                      "LT1 at:", static_cast<int>(app::LactateCalculator::kLt1PercentOfLt2Min),
                                      static_cast<int>(app::LactateCalculator::kLt1PercentOfLt2Max), "% of LT2 speed",
                                      &app::LactateCalculator::lt1_percent_of_lt2, dispatch, bindings)});
    return {input, model_section};
}

// Shows `widgets` only while the tab reads from `source`.
void show_for_source(app::LactateInputSource source, const std::vector<QWidget*>& widgets, Bindings& bindings) {
    bindings.push_back([source, widgets](const app::App& app) {
        for (QWidget* widget : widgets) set_visible(widget, lactate_of(app).source == source);
    });
}

}  // namespace

QWidget* lactate_page(const Dispatch& dispatch, Bindings& bindings) {
    auto* source = form::enum_pick_list<app::LactateInputSource>({}, sends<msg::CalculatorLtSourceChanged>, dispatch);
    bindings.push_back([source](const app::App& app) { form::show_choice(source, lactate_of(app).source); });

    std::vector<QWidget*> children{layout::form_row("Input data:", source)};
    const std::vector<QWidget*> step_test = step_test_sections(dispatch, bindings);
    const std::vector<QWidget*> results = results_sections(dispatch, bindings);
    show_for_source(app::LactateInputSource::StepTest, step_test, bindings);
    show_for_source(app::LactateInputSource::Results, results, bindings);
    children.insert(children.end(), step_test.begin(), step_test.end());
    children.insert(children.end(), results.begin(), results.end());
    for (QWidget* widget : lactate_outcome_sections(bindings)) children.push_back(widget);
    return layout::calculator_page(children);
}

}  // namespace gui::calculator

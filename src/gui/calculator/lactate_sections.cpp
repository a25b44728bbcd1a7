/*
 * Builds the output half of the lactate tab and keeps it in step with the state.
 * lactate_outcome_sections creates the sections once and adds a single binding, which shows either
 * the error text or the results section according to the estimate's outcome. On success the
 * binding passes the notes to a NoteList and each threshold to its ThresholdRow, which in turn
 * chooses between numbers and a reason. The curve section is decided separately, by input source
 * and measured stages.
 */
#include "gui/calculator/lactate_sections.h"

#include <QGridLayout>
#include <QLabel>

#include "app/app.h"
#include "gui/calculator/grid.h"
#include "gui/calculator/lactate_plot_widget.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"

namespace gui::calculator {
namespace {

using form::Bindings;
namespace calc = calculators;

// One row of the threshold table: the numbers when it was found, its
// reason when not.
struct ThresholdRow {
    QLabel* pace = value_text();
    QLabel* speed = value_text();
    QLabel* heart_rate = value_text();
    QLabel* error = layout::error_text({});

    void add_to(Grid& table, const QString& name) {
        const int row = table.layout->rowCount();
        table.layout->addWidget(layout::plain_text(name), row, 0);
        table.layout->addWidget(pace, row, 1);
        table.layout->addWidget(speed, row, 2);
        table.layout->addWidget(heart_rate, row, 3);
        // The error spans columns 1 to 3, the same place as the three number cells. This works
        // because show never leaves both visible.
        table.layout->addWidget(error, row, 1, 1, 3);
    }

    void show(const util::Result<calc::ThresholdPoint>& threshold, bool heart_rate_column) {
        const bool found = threshold.ok();
        for (QLabel* cell : {pace, speed}) set_visible(cell, found);
        set_visible(heart_rate, found && heart_rate_column);
        set_visible(error, !found);
        // Leave before *threshold is read below: it holds a point only on success.
        if (!found) {
            set_text(error, qt_text(threshold.message()));
            return;
        }
        const calc::ThresholdPointTexts texts = calc::threshold_point_texts(*threshold);
        set_text(pace, qt_text(texts.pace));
        set_text(speed, qt_text(texts.speed));
        set_text(heart_rate, qt_text(texts.heart_rate));
    }
};

bool has_heart_rate(const util::Result<calc::ThresholdPoint>& threshold) {
    return threshold && threshold->heart_rate.has_value();
}

// One hint per note; labels are kept and reused as the notes change.
class NoteList {
public:
    NoteList() : m_widget(layout::column({}, 4)) {}

    QWidget* widget() const { return m_widget; }

    void show(const std::vector<std::string>& notes) {
        // Labels are added but never removed. After three notes, a single note fills the first
        // label and the other two are hidden.
        while (m_labels.size() < notes.size()) {
            m_labels.push_back(layout::hint_text({}));
            m_widget->layout()->addWidget(m_labels.back());
        }
        for (std::size_t i = 0; i < m_labels.size(); ++i) {
            set_visible(m_labels[i], i < notes.size());
            if (i < notes.size()) set_text(m_labels[i], qt_text(notes[i]));
        }
    }

private:
    QWidget* m_widget;
    std::vector<QLabel*> m_labels;
};

}  // namespace

std::vector<QWidget*> lactate_outcome_sections(Bindings& bindings) {
    QLabel* error = form::wrapped(layout::error_text({}));
    // Shared pointers keep the list and the rows alive after this function returns, and every copy
    // of the binding works on the same labels.
    auto notes = std::make_shared<NoteList>();
    Grid table = grid({"Threshold", "Pace (min/km)", "Speed (km/h)", "Heart rate (bpm)"});
    QWidget* heart_rate_title = table.layout->itemAtPosition(0, 3)->widget();
    auto lt1 = std::make_shared<ThresholdRow>();
    auto lt2 = std::make_shared<ThresholdRow>();
    lt1->add_to(table, "LT1");
    lt2->add_to(table, "LT2");
    QWidget* results = layout::section("Results", {notes->widget(), table.widget});

    auto* plot = new LactatePlotWidget;
    QWidget* curve = layout::section("Lactate Curve", {plot});

    bindings.push_back([=](const app::App& app) {
        const app::LactateCalculator& lactate = app.calculator.lactate;
        const calc::LactateOutcome& outcome = lactate.outcome;
        // The outcome has three states: empty shows neither error nor results, a failure shows its
        // message, and a success holds the thresholds that **outcome unwraps.
        const bool failed = outcome && !*outcome;
        const bool succeeded = outcome && *outcome;
        set_visible(error, failed);
        if (failed) set_text(error, qt_text(outcome->message()));
        set_visible(results, succeeded);
        if (succeeded) {
            const calc::LactateThresholds& thresholds = **outcome;
            // One heart rate is enough to show the column. If only LT2 has one, the title appears
            // and LT1's cell, when LT1 was found, stays in place too.
            const bool heart_rates = has_heart_rate(thresholds.lt1) || has_heart_rate(thresholds.lt2);
            notes->show(thresholds.notes);
            set_visible(heart_rate_title, heart_rates);
            lt1->show(thresholds.lt1, heart_rates);
            lt2->show(thresholds.lt2, heart_rates);
        }
        const bool step_test = lactate.source == app::LactateInputSource::StepTest;
        // This does not look at the outcome, so a step test with stages keeps its curve even next
        // to an error.
        set_visible(curve, step_test && !lactate.plot.stages.empty());
        plot->show_plot(lactate.plot);
    });
    return {error, results, curve};
}

}  // namespace gui::calculator

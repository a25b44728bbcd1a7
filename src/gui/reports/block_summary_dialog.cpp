/*
 * Builds the dialog that lists the workouts of one chosen block. Picking a number only dispatches
 * a message; the choice itself lives in app.reports, and the render callback reads it back from
 * there to refill both lists and the workouts. block_content first gathers the workouts as plain
 * comparable text, and block_workouts then turns that into widgets.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QBoxLayout>
#include <QLabel>

#include "calculators/blocks.h"
#include "calculators/completion.h"
#include "calculators/plan_numbers.h"
#include "gui/kit/form_widgets.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"
#include "gui/reports/number_pick_list.h"
#include "gui/reports/plan_body.h"
#include "gui/dialogs/dialogs.h"
#include "gui/kit/shaped_part.h"

namespace gui {
namespace {

constexpr int kSideColumnWidth = 120;

// The date and status columns line up from row to row; a larger font widens
// them rather than cutting "2025-03-04 Any" or "Not Completed" short.
void fit_side_column(QLabel* label, const QString& widest) {
    // The constant is a lower limit: a sample text 110 wide needs 112 and still gets 120, while
    // one 150 wide gets 152.
    label->setFixedWidth(std::max(kSideColumnWidth, label->fontMetrics().horizontalAdvance(widest) + 2));
}

// One line of the chosen block: date, summary, done or not.
struct WorkoutLine {
    std::string date;
    std::string summary;
    bool completed = false;

    bool operator==(const WorkoutLine&) const = default;
};

// What the workouts section shows: a hint until a block is chosen, then the
// block's workouts.
struct BlockContent {
    bool chosen = false;
    std::vector<WorkoutLine> lines;

    bool operator==(const BlockContent&) const = default;
};

// Returns one of three cases that block_workouts tells apart: nothing chosen, a chosen block
// without workouts, and a block with lines. `chosen` is needed because `lines` is empty in the
// first two. The checks come first because the code below dereferences the plan and both choices.
BlockContent block_content(const app::App& app) {
    const auto& choice = app.reports;
    if (!app.plan.current || !choice.block_detail_period || !choice.block_detail_block) return {};
    BlockContent content{true, {}};
    for (const model::Workout* workout : calculators::workouts_in_block(
             app.plan.current->m_workouts, *choice.block_detail_period, *choice.block_detail_block))
        content.lines.push_back({workout->planned_date_label().value_or("No date"), workout->print_summary(),
                                 calculators::is_workout_completed(*workout)});
    return content;
}

QWidget* workout_line(const WorkoutLine& line) {
    QLabel* date = layout::plain_text(qt_text(line.date));
    // Measures a fixed sample, not the row's own date, so that each row gets the same width and
    // the columns line up.
    fit_side_column(date, QStringLiteral("0000-00-00 Any"));
    QLabel* summary = layout::plain_text(qt_text(line.summary));
    summary->setWordWrap(true);
    QLabel* status = layout::plain_text(line.completed ? QStringLiteral("Completed") : QStringLiteral("Not Completed"));
    fit_side_column(status, QStringLiteral("Not Completed"));
    QWidget* row = layout::row({date, summary, status}, 10);
    // The side columns have fixed widths, so the summary takes the remaining space and wraps
    // within it. The cast relies on layout::row using a QHBoxLayout; another layout type there
    // would make it invalid.
    static_cast<QHBoxLayout*>(row->layout())->setStretchFactor(summary, 1);
    return row;
}

QWidget* block_workouts(const BlockContent& content) {
    if (!content.chosen) return layout::hint_text(QStringLiteral("Select a period and block to see its workouts."));
    if (content.lines.empty()) return layout::plain_text(QStringLiteral("No workouts in this block."));
    std::vector<QWidget*> rows;
    for (const WorkoutLine& line : content.lines) rows.push_back(workout_line(line));
    return layout::column(rows, 8);
}

}  // namespace

DialogView block_summary_dialog(const app::App& app, const Dispatch& dispatch) {
    // An empty choice dispatches nothing. `dispatch` is captured by copy because the callback
    // outlives this call, and the parameter is only a reference.
    QComboBox* period = reports::number_pick_list(QStringLiteral("Period"), [dispatch](reports::NumberChoice number) {
        if (number) dispatch(msg::BlockSummaryPeriodChanged{*number});
    });
    QComboBox* block = reports::number_pick_list(QStringLiteral("Block"), [dispatch](reports::NumberChoice number) {
        if (number) dispatch(msg::BlockSummaryBlockChanged{*number});
    });
    QWidget* block_row = layout::form_row(QStringLiteral("Block:"), block);
    auto workouts = std::make_shared<ShapedPart<BlockContent>>(0, [](const BlockContent& content) {
        return BuiltPart{{block_workouts(content)}, {}};
    });
    const reports::PlanBody body(layout::dialog_body(form::top_column(
        {layout::section("Selection", {layout::form_row(QStringLiteral("Period:"), period), block_row}),
         layout::section("Workouts", {workouts->widget()})},
        10)));
    QWidget* frame =
        layout::dialog(layout::DialogSize::Large,
                       layout::dialog_header("Block Detail", {}, msg::CloseModal{}, dispatch), body.widget());

    // Copies the widget pointers and the shared pointer to the workouts part, which keeps that
    // part alive as long as the view can be rendered.
    DialogView view{
        frame, [=](const app::App& state) {
            const auto& plan = state.plan.current;
            // Runs before the early return, so that the body also learns when there is no plan.
            body.show_plan(plan.has_value());
            if (!plan) return;
            const auto& choice = state.reports;
            reports::show_number_choices(period, reports::number_choices(calculators::period_numbers(*plan)),
                                         reports::chosen_number(choice.block_detail_period));
            // Block numbers depend on the period. Until one is chosen the row is hidden, and its
            // list is left as it was.
            set_visible(block_row, choice.block_detail_period.has_value());
            if (choice.block_detail_period)
                reports::show_number_choices(
                    block, reports::number_choices(calculators::block_numbers(*plan, choice.block_detail_period)),
                    reports::chosen_number(choice.block_detail_block));
            // Runs whether or not a block is chosen, so the hint returns when a choice is cleared.
            workouts->render(block_content(state), state);
        }};
    // The first render fills the lists and the workouts from the current state before the view is
    // handed out.
    view.render(app);
    return view;
}

}  // namespace gui

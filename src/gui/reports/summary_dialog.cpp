/*
 * Builds three block tables in one column under a dialog header, and pairs the frame with a render
 * function that refills them from the current plan.
 */
#include "calculators/block_summary.h"
#include "gui/kit/form_widgets.h"
#include "gui/kit/layout.h"
#include "gui/reports/block_summary_table.h"
#include "gui/reports/plan_body.h"
#include "gui/dialogs/dialogs.h"

namespace gui {

DialogView summary_dialog(const app::App& app, const Dispatch& dispatch) {
    // The render function below copies these raw pointers, so the tables must live as long as the
    // view can still be rendered.
    auto* planned = new reports::BlockSummaryTable(QStringLiteral("Planned Workouts"));
    auto* completed = new reports::BlockSummaryTable(QStringLiteral("Completed Workouts"));
    auto* open = new reports::BlockSummaryTable(QStringLiteral("Not Completed Workouts"));
    const reports::PlanBody body(layout::dialog_body(form::top_column(
        {layout::section("Planned Workouts", {planned}), layout::section("Completed Workouts", {completed}),
         layout::section("Not Completed Workouts", {open})},
        10)));
    QWidget* frame =
        layout::dialog(layout::DialogSize::Large,
                       layout::dialog_header("Plan Summary", {}, msg::CloseModal{}, dispatch), body.widget());
    // The summary covers every workout, whatever the table's filter shows.
    DialogView view{frame, [=](const app::App& state) {
                        // Reads the state handed to each render, not the outer `app`, so a later
                        // render shows the plan as it is then.
                        const auto& plan = state.plan.current;
                        body.show_plan(plan.has_value());
                        // The builders dereference the plan, so without one the tables keep their
                        // earlier rows.
                        if (!plan) return;
                        planned->show_rows(calculators::build_block_summaries(*plan));
                        completed->show_rows(calculators::build_completed_block_summaries(*plan));
                        open->show_rows(calculators::build_not_completed_block_summaries(*plan));
                    }};
    // Gives the tables their first rows before the caller receives the view.
    view.render(app);
    return view;
}

}  // namespace gui

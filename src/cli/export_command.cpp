/*
 * Reads the plan, writes it in the requested format and turns the result into an Outcome with a
 * status and a message.
 */
#include "cli/export_command.h"

#include "cli/plan_input.h"
#include "io/fit_export.h"
#include "io/plan_export.h"

namespace cli {

Outcome run_export(const ExportCommand& command, util::Date today, std::chrono::system_clock::time_point now) {
    const auto plan = read_plan(command.plan);
    // An unreadable plan counts as an input error, while a failed write below returns kFailed, so
    // scripts can tell them apart.
    if (!plan) return failure(kUsageOrInput, plan.message());
    if (command.kind == ExportKind::Fit) {
        const auto exported = io::export_plan_to_fit(command.target, *plan, now);
        if (!exported) return failure(kFailed, io::fit_export_failure_message(command.target, exported.error()));
        return Outcome{kSucceeded, io::fit_export_success_text(*exported, command.target) + "\n", {}};
    }
    // Fit has already returned, so whatever is not Html here is Calendar.
    const io::PlanExportFormat format =
        command.kind == ExportKind::Html ? io::html_export_format() : io::calendar_export_format();
    if (const auto written = format.write(command.target, *plan, today); !written)
        return failure(kFailed, io::plan_export_failure_message(command.target, written.error()));
    return Outcome{kSucceeded, io::plan_export_success_toast(command.target) + "\n", {}};
}

}  // namespace cli

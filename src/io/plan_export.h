#pragma once

#include <string>

#include "model/plan.h"
#include "util/date.h"
#include "util/result.h"

namespace io {

// A single-file export of the whole plan that the user saves under a path
// of their choice: the HTML page and the iCalendar file.
struct PlanExportFormat {
    // Name of the save dialog's filter and the file extension, without dot.
    const char* filter_name;
    const char* extension;
    // `today` decides which workouts count as missed, where the file shows it.
    util::Status (*write)(const std::string& path, const model::Plan& plan, util::Date today);
};

PlanExportFormat html_export_format();
PlanExportFormat calendar_export_format();

// What the user is told about a plan export.
inline constexpr const char* kPlanExportFailureTitle = "Could Not Export Plan";
// "<path>: <error>": the notice's message.
std::string plan_export_failure_message(const std::string& path, const util::Error& error);
// "Exported to <path>": the toast.
std::string plan_export_success_toast(const std::string& path);

}  // namespace io

#include "io/plan_export.h"

#include <fmt/format.h>

#include "io/html_export.h"
#include "io/ical_export.h"

namespace io {

PlanExportFormat html_export_format() { return {"HTML Document", "html", export_plan_to_html}; }

// A calendar entry carries no compliance, so the day makes no difference.
PlanExportFormat calendar_export_format() {
    return {"iCalendar", "ics", [](const std::string& path, const model::Plan& plan, util::Date) {
                return export_plan_to_ical(path, plan);
            }};
}

std::string plan_export_failure_message(const std::string& path, const util::Error& error) {
    return fmt::format("{}: {}", path, error.message);
}

std::string plan_export_success_toast(const std::string& path) { return fmt::format("Exported to {}", path); }

}  // namespace io

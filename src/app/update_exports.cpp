#include "app/app.h"
#include "io/fit_export.h"
#include "io/plan_export.h"
#include "util/logging.h"

namespace app {

Task App::on(const msg::ExportGarminWorkouts&) {
    if (!plan.current) return {};
    const auto folder = m_platform.choose_folder(io::kFitExportFolderDialogTitle);
    if (!folder) return {};
    auto& log = util::logger("pacewright");
    const auto exported = io::export_plan_to_fit(*folder, *plan.current);
    if (!exported) {
        log.error("{}", io::fit_export_failure_log_text(exported.error()));
        show_notice(io::kFitExportFailureTitle, io::fit_export_failure_message(*folder, exported.error()));
        return {};
    }
    const std::string report = io::fit_export_success_text(*exported, *folder);
    log.info("{}", report);
    return show_toast(report);
}

Task App::on(const msg::ExportHtml&) { return export_plan_file(io::html_export_format()); }

Task App::on(const msg::ExportCalendar&) { return export_plan_file(io::calendar_export_format()); }

Task App::export_plan_file(const io::PlanExportFormat& format) {
    if (!plan.current) return {};
    const std::string suggested = plan_file_base(plan.name_text, m_platform.local_time()) + "." + format.extension;
    const auto path = m_platform.choose_file_to_save(FileFilter{format.filter_name, format.extension}, suggested);
    if (!path) return {};
    if (auto written = format.write(*path, *plan.current); !written) {
        show_notice(io::kPlanExportFailureTitle, io::plan_export_failure_message(*path, written.error()));
        return {};
    }
    return show_toast(io::plan_export_success_toast(*path));
}

}  // namespace app

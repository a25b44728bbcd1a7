#include "app/app.h"
#include "io/fit_export.h"
#include "io/plan_export.h"
#include "util/logging.h"

namespace app {

// The exports run off the GUI thread on their own copy of the plan (a copy
// shares every workout, so it costs little), and the window stays usable
// while thousands of files are written. The result comes back as a message.

Task App::on(const msg::ExportGarminWorkouts&) {
    if (!plan.current) return {};
    const auto folder = m_platform.choose_folder(io::kFitExportFolderDialogTitle);
    if (!folder) return {};
    return effect::RunJob{[folder = *folder, plan = *plan.current](const JobContext&) -> Message {
        const auto exported = io::export_plan_to_fit(folder, plan);
        if (!exported) return msg::GarminWorkoutsExported{folder, 0, exported.message()};
        return msg::GarminWorkoutsExported{folder, *exported, std::nullopt};
    }};
}

Task App::on(const msg::GarminWorkoutsExported& m) {
    auto& log = util::logger("pacewright");
    if (m.error) {
        const util::Error error{*m.error};
        log.error("{}", io::fit_export_failure_log_text(error));
        show_notice(io::kFitExportFailureTitle, io::fit_export_failure_message(m.folder, error));
        return {};
    }
    const std::string report = io::fit_export_success_text(m.file_count, m.folder);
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
    return effect::RunJob{[path = *path, plan = *plan.current, write = format.write](const JobContext&) -> Message {
        const auto written = write(path, plan);
        return msg::PlanFileExported{path, written ? std::nullopt : std::optional<std::string>(written.message())};
    }};
}

Task App::on(const msg::PlanFileExported& m) {
    if (m.error) {
        show_notice(io::kPlanExportFailureTitle, io::plan_export_failure_message(m.path, util::Error{*m.error}));
        return {};
    }
    return show_toast(io::plan_export_success_toast(m.path));
}

}  // namespace app

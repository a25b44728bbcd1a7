#include "app/app.h"
#include "io/fit_export.h"
#include "io/plan_export.h"
#include "util/logging.h"

namespace app {

// The exports run off the GUI thread on their own copy of the plan (a copy
// shares every workout, so it costs little), and the window stays usable
// while thousands of files are written. The result comes back as a message.

namespace {

// The save dialog and the report shared by the single-file exports.
Task export_plan_file(App& app, const io::PlanExportFormat& format) {
    if (!app.plan.current) return {};
    const std::string suggested =
        plan_file_base(app.plan.name_text, app.platform().local_time()) + "." + format.extension;
    const auto path = app.platform().choose_file_to_save(FileFilter{format.filter_name, format.extension}, suggested);
    if (!path) return {};
    return effect::RunJob{[path = *path, plan = *app.plan.current, write = format.write,
                           today = app.today()](const JobContext&) -> Message {
        const auto written = write(path, plan, today);
        return msg::PlanFileExported{path, written ? std::nullopt : std::optional<std::string>(written.message())};
    }};
}

}  // namespace

static Task on(App& app, const msg::ExportGarminWorkouts&) {
    if (!app.plan.current) return {};
    const auto folder = app.platform().choose_folder(io::kFitExportFolderDialogTitle);
    if (!folder) return {};
    return effect::RunJob{[folder = *folder, plan = *app.plan.current](const JobContext&) -> Message {
        const auto exported = io::export_plan_to_fit(folder, plan);
        if (!exported) return msg::GarminWorkoutsExported{folder, 0, exported.message()};
        return msg::GarminWorkoutsExported{folder, *exported, std::nullopt};
    }};
}

static Task on(App& app, const msg::GarminWorkoutsExported& m) {
    auto& log = util::logger("pacewright");
    if (m.error) {
        const util::Error error{*m.error};
        log.error("{}", io::fit_export_failure_log_text(error));
        app.show_notice(io::kFitExportFailureTitle, io::fit_export_failure_message(m.folder, error));
        return {};
    }
    const std::string report = io::fit_export_success_text(m.file_count, m.folder);
    log.info("{}", report);
    return app.show_toast(report);
}

static Task on(App& app, const msg::ExportHtml&) { return export_plan_file(app, io::html_export_format()); }

static Task on(App& app, const msg::ExportCalendar&) { return export_plan_file(app, io::calendar_export_format()); }

static Task on(App& app, const msg::PlanFileExported& m) {
    if (m.error) {
        app.show_notice(io::kPlanExportFailureTitle, io::plan_export_failure_message(m.path, util::Error{*m.error}));
        return {};
    }
    return app.show_toast(io::plan_export_success_toast(m.path));
}

Task update(App& app, MessageOf<ExportMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

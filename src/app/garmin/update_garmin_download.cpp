#include "app/app.h"
#include "garmin/sync.h"
#include "util/logging.h"

namespace app {
namespace {

// The sync as a background job: it reads the key and the connection
// settings itself, reports each step of progress, and ends with the result.
std::function<Message(const JobContext&)> garmin_sync_job(garmin::Environment environment, const FileLocations& files) {
    return [environment = std::move(environment), key_file = files.garmin_key_file,
            folder = files.cached_workouts_folder](const JobContext& job) {
        garmin::SyncContext context;
        context.environment = environment;
        context.dotenv_path = key_file;
        context.stop = job.stop;
        context.progress = [&job](std::uint64_t done, std::uint64_t total) {
            job.report(msg::GarminDownloadProgress{done, total});
        };
        return Message(msg::GarminDownloadFinished{garmin::sync_run_activities(folder, context)});
    };
}

}  // namespace

static Task on(App& app, const msg::StartGarminDownload&) {
    GarminDownloadState& download = app.garmin.download;
    if (download.running()) return {};
    const JobId job = app.allocate_job_id();
    download.sync = GarminDownloadRunning{job, std::nullopt};
    download.status = kGarminDownloadStartedText;
    app.dialog.modal = Modal::GarminDownload;
    return effect::RunJob{garmin_sync_job(app.platform().environment, app.files), job};
}

static Task on(App& app, const msg::GarminDownloadProgress& progress) {
    if (auto* running = std::get_if<GarminDownloadRunning>(&app.garmin.download.sync))
        running->progress = GarminDownloadProgress{progress.done, progress.total};
    return {};
}

static Task on(App& app, const msg::CancelGarminDownload&) {
    const auto* running = std::get_if<GarminDownloadRunning>(&app.garmin.download.sync);
    if (!running) return {};
    return effect::CancelJob{running->job};
}

static Task on(App& app, const msg::GarminDownloadFinished& finished) {
    GarminDownloadState& download = app.garmin.download;
    download.sync = GarminDownloadIdle{};
    auto& log = util::logger("pacewright");
    if (!finished.result) {
        const std::string& error = finished.result.message();
        if (error == garmin::kSyncCancelledText)
            log.info("Garmin download cancelled");
        else
            log.error("Garmin download failed: {}", error);
        download.status = error;
    } else {
        const garmin::GarminSyncSummary& summary = *finished.result;
        log.info("Garmin download finished: {} downloaded, {} cached, {} failed", summary.downloaded, summary.cached,
                 summary.failed);
        download.status = summary.describe();
    }
    // New runs are worth matching to the plan at once; the download's
    // result then shows as a toast above the match dialog.
    const bool in_the_way = app.dialog.modal && *app.dialog.modal != Modal::GarminDownload;
    if (finished.result && finished.result->downloaded > 0 && app.plan.current && !in_the_way) {
        Task task = app.show_toast(*download.status);
        return task.then(open_match_runs(app));
    }
    // The result shows at once unless another dialog is in the way; then it
    // waits until that one closes.
    if (!in_the_way)
        app.dialog.modal = Modal::GarminDownload;
    else
        download.dialog_waiting = true;
    return {};
}

Task update(App& app, MessageOf<GarminDownloadMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

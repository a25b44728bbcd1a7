/*
 * Brings a folder of FIT files up to date with the listed runs. It prepares the folder, connection
 * settings and API key first, then fetches a token, the list and the missing files, each step
 * using the result of the one before. Files are named by run id, and their presence in the folder
 * is the only record of what has been fetched. One failed download is noted in the summary and the
 * loop goes on, while a failure before the loop ends the sync.
 */
#include "garmin/sync.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "garmin/api.h"
#include "io/files.h"
#include "util/logging.h"

namespace garmin {
namespace {

constexpr std::chrono::milliseconds kDownloadPause{250};
constexpr std::size_t kErrorsShown = 5;

// Used for the error text, so a relative folder shows where it really points; if that cannot be
// worked out, the path is shown as given.
std::string absolute_path(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

// Links are not followed, so a dangling link counts as existing. So does a path whose state cannot
// be read, since its type is then none and not not_found.
bool something_exists_at(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

util::Result<std::unique_ptr<HttpClient>> new_client(const Connection& connection, const SyncContext& context) {
    HttpSettings settings;
    settings.extra_ca_file = connection.extra_ca_file;
    settings.stop = context.stop;
    return HttpClient::create(std::move(settings));
}

util::Result<GarminSyncSummary> run(const std::string& cache_folder, const SyncContext& context) {
    if (auto created = io::create_folders(cache_folder); !created)
        return util::fail(
            fmt::format("Could not create the activity folder {}: {}", absolute_path(cache_folder), created.message()));
    const auto connection = connection_from(context.environment);
    if (!connection) return connection.error();
    const auto api_key = resolve_api_key(context.environment, context.dotenv_path);
    if (!api_key) return api_key.error();
    // The same sleeper serves the API calls' retries and the pause between downloads.
    const Sleeper sleep = context.sleep ? context.sleep : stoppable_sleeper(context.stop);
    const Api api{connection->api_base, sleep};

    auto token_client = new_client(*connection, context);
    if (!token_client) return token_client.error();
    const auto token = request_access_token(**token_client, api, *api_key);
    if (!token) return token.error();

    auto list_client = new_client(*connection, context);
    if (!list_client) return list_client.error();
    const auto runs = list_runs(**list_client, api, *token);
    if (!runs) return runs.error();

    auto download_client = new_client(*connection, context);
    if (!download_client) return download_client.error();

    auto& log = util::logger("pacewright::garmin");
    GarminSyncSummary summary;
    summary.found = runs->size();
    bool attempted = false;
    // A completed loop puts each run under one of cached, later, downloaded or failed, so the four
    // add up to found.
    for (std::size_t done = 0; done < runs->size(); ++done) {
        const ListedRun& run = (*runs)[done];
        const std::filesystem::path target = std::filesystem::path(cache_folder) / fmt::format("{}.fit", run.id);
        if (something_exists_at(target)) {
            ++summary.cached;
            continue;
        }
        // Failures use up the allowance too: with a limit of 3, one download and two failures
        // leave the other missing runs for later. The loop still goes on, to count the cached
        // ones.
        if (summary.downloaded + summary.failed >= context.max_downloads) {
            ++summary.later;
            continue;
        }
        // The position counts skipped runs as well: if the first 4 of 10 are cached, the first
        // call gets 4 and 10.
        if (context.progress) context.progress(done, runs->size());
        // The first download starts without a pause.
        if (attempted && !sleep(kDownloadPause)) return util::fail(std::string(kSyncCancelledText));
        attempted = true;
        auto bytes = download_activity(**download_client, api, *token, run.id);
        // A failed download and a failed write end up in the same status. The write is atomic
        // because a partial file would count as cached in the next sync.
        const util::Status written = bytes ? io::write_file_atomically(target.string(), *bytes) : bytes.error();
        if (written) {
            ++summary.downloaded;
            log.debug("Downloaded Garmin activity to {}", target.string());
            continue;
        }
        // An interrupted download is not counted as failed; the caller replaces this summary with
        // the cancelled text.
        if (context.stop.stop_requested()) break;
        ++summary.failed;
        const std::string_view date = run.start.empty() ? std::string_view("no date") : run.start;
        summary.errors.push_back(fmt::format("Activity {} ({}): {}", run.id, date, written.message()));
        log.warn("Garmin activity {} could not be downloaded: {}", run.id, written.message());
    }
    if (summary.later > 0)
        log.info("Left {} Garmin activities for the next sync after {} downloads", summary.later,
                 context.max_downloads);
    return summary;
}

}  // namespace

std::string GarminSyncSummary::describe() const {
    std::string text = fmt::format("{} running activities found.\n{} downloaded, {} already cached, {} failed.", found,
                                   downloaded, cached, failed);
    if (later > 0) text += fmt::format("\n{} more will be downloaded by the next sync.", later);
    for (std::size_t i = 0; i < std::min(errors.size(), kErrorsShown); ++i) text += "\n\n" + errors[i];
    // With 7 errors, five are shown and this line reports 2 further ones.
    if (errors.size() > kErrorsShown)
        text += fmt::format("\n\n... and {} further errors.", errors.size() - kErrorsShown);
    return text;
}

// A stop request that arrives after the last download still discards the summary, but the files
// already written stay in the folder.
util::Result<GarminSyncSummary> sync_run_activities(const std::string& cache_folder, const SyncContext& context) {
    auto result = run(cache_folder, context);
    // Whatever a stop request interrupted, the run ends with one plain text.
    if (context.stop.stop_requested()) return util::fail(std::string(kSyncCancelledText));
    return result;
}

}  // namespace garmin

/*
 * Turns three kinds of Garmin request into plain values: an access token, a list of runs and the
 * bytes of one FIT file. The caller passes the token from request_access_token to the other two,
 * and an id from list_runs picks the download. Each request goes through send_with_retry with the
 * sleeper held in Api. The first failure ends the call with an error, so a page that fails
 * discards the runs gathered from the pages before it.
 */
#include "garmin/api.h"

#include <algorithm>

#include <fmt/format.h>

#include "garmin/payload.h"
#include "util/logging.h"
#include "util/text.h"
#include "util/utf8.h"

namespace garmin {
namespace {

constexpr std::string_view kTokenPath = "/personalapitoken-service/personal-api/personal-api-key/token";
constexpr std::string_view kListPath = "/activitylist-service/activities/search/activities";
constexpr std::string_view kDownloadPath = "/download-service/files/activity";

// The token rides in a header of every later request, and libcurl refuses
// a request of more than 1 MB with nothing but "Out of memory". Real tokens
// take a few kilobytes.
constexpr std::size_t kMaxTokenBytes = 64 * 1024;

std::string url(const Api& api, std::string_view path) { return api.base + std::string(path); }

std::string bearer(const std::string& token) { return "Bearer " + token; }

// The list is valid UTF-8, so backing off continuation bytes keeps it so.
std::string cut_start_text(std::string_view text) {
    if (text.size() <= kStartTextLimit) return std::string(text);
    // text[end] is the first byte cut off; while it continues a character, that character would be
    // split. With a two-byte character at bytes 31 and 32, end goes from 32 to 31 and 31 bytes
    // stay.
    std::size_t end = kStartTextLimit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

}  // namespace

util::Result<std::string> request_access_token(HttpClient& client, const Api& api, const std::string& api_key) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = url(api, kTokenPath);
    request.headers = {{"Authorization", "ApiKey " + api_key}, {"Accept", "*/*"}};
    auto body = send_with_retry(client, "Requesting a Garmin access token", request, api.sleep);
    if (!body) return body.error();
    const std::string text = util::to_valid_utf8(*body);
    // token is a view into text, so text has to live until the copy made at the return.
    const std::string_view token = util::trim(text);
    if (token.empty()) return util::fail("Garmin returned an empty access token");
    if (token.size() > kMaxTokenBytes)
        return util::fail(
            fmt::format("Garmin returned an access token of {} bytes, more than the {} a request may carry",
                        token.size(), kMaxTokenBytes));
    // The token goes into a header of every later request; a line break or
    // other control character in it would forge headers.
    if (std::any_of(token.begin(), token.end(), [](char c) { return (c >= 0 && c < ' ') || c == 0x7F; }))
        return util::fail("Garmin returned an access token with control characters");
    return std::string(token);
}

util::Result<std::vector<ListedRun>> list_runs(HttpClient& client, const Api& api, const std::string& token) {
    auto& log = util::logger("pacewright::garmin");
    std::vector<ListedRun> runs;
    for (std::uint64_t page = 0; page < kMaxListPages; ++page) {
        HttpRequest request;
        request.url = url(api, kListPath);
        // Page 0 starts at entry 0, page 1 at 99, page 2 at 198.
        request.query = {{"start", std::to_string(page * kListPageSize)}, {"limit", std::to_string(kListPageSize)}};
        request.headers = {{"Authorization", bearer(token)}, {"Accept", "application/json"}};
        const auto body = send_with_retry(client, "Listing Garmin activities", request, api.sleep);
        if (!body) return body.error();
        const auto entries = parse_activity_list_page(*body, kListPageSize);
        if (!entries) return util::fail("Could not read the Garmin activity list: " + entries.message());
        log.debug("Garmin activity list page {}: {} activities", page, entries->size());
        // An id of 0 is the default of an entry that came without one, and nothing could be
        // downloaded for it.
        for (const GarminActivity& activity : *entries)
            if (activity.activityId != 0 && is_run_type(activity.activityType.typeKey))
                runs.push_back({activity.activityId, cut_start_text(activity.startTimeLocal)});
        // Counts the entries before the filter, as a full page may hold few runs. With exactly 198
        // activities, a third request gets an empty page and ends the list.
        if (entries->size() < kListPageSize) return runs;
    }
    // Reaching the limit is no error: the runs among the first 19800 entries are still returned.
    log.warn("Stopped listing Garmin activities after {} pages", kMaxListPages);
    return runs;
}

util::Result<std::string> download_activity(HttpClient& client, const Api& api, const std::string& token,
                                            std::uint64_t activity_id) {
    HttpRequest request;
    request.url = fmt::format("{}{}/{}", api.base, kDownloadPath, activity_id);
    request.headers = {{"Authorization", bearer(token)},
                       {"Accept", "application/zip, application/x-zip-compressed, application/octet-stream"}};
    const auto body = send_with_retry(client, fmt::format("Downloading activity {}", activity_id), request, api.sleep);
    if (!body) return body.error();
    // extract_fit_file gets only the bytes, not the response's content type.
    return extract_fit_file(*body);
}

}  // namespace garmin

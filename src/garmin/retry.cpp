/*
 * Repeats a request until it gets a 2xx answer, a status not worth repeating, a transport error,
 * the last attempt's failure or an interrupted wait. Each wait comes from the response's
 * retry-after header or, without a usable one, doubles with the attempt, and the caller's Sleeper
 * carries it out.
 */
#include "garmin/retry.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include <fmt/format.h>

#include "util/logging.h"
#include "util/text.h"
#include "util/unsigned_text.h"

namespace garmin {
namespace {

bool is_retryable(long status) { return status == 408 || status == 429 || (status >= 500 && status <= 599); }

// Each hint starts with a blank because it is appended right after "HTTP 401."; an unlisted status
// adds nothing.
std::string_view status_hint(long status) {
    switch (status) {
        case 401:
        case 403: return " The personal API key may be expired or revoked.";
        case 429: return " Garmin is rate limiting; try again later.";
        case 404: return " Garmin has no file for this activity.";
        default: return "";
    }
}

}  // namespace

Sleeper stoppable_sleeper(const std::stop_token& stop) {
    return [stop](std::chrono::milliseconds wait) {
        std::mutex mutex;
        std::condition_variable_any woken;
        std::unique_lock lock(mutex);
        // Nobody notifies this local condition variable and the predicate stays false, so only the
        // time running out or a stop request ends the wait.
        woken.wait_for(lock, stop, wait, [] { return false; });
        return !stop.stop_requested();
    };
}

std::optional<std::uint64_t> parse_retry_after(std::string_view value) {
    std::string_view text = util::trim(value);
    // Blanks inside the text fail here, which rules out HTTP dates.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '!' && c <= '~'; })) return std::nullopt;
    if (text.starts_with('+')) text.remove_prefix(1);
    return util::parse_unsigned<std::uint64_t>(text);
}

std::uint64_t retry_wait_seconds(const HttpResponse& response, int attempt) {
    std::optional<std::uint64_t> wait;
    if (const auto header = response.header("retry-after")) wait = parse_retry_after(*header);
    // Attempts 1 to 5 give 2, 4, 8, 16 and 32 seconds; from 6 on the power would pass the cap, and
    // the test also keeps the shift in range.
    if (!wait) wait = attempt >= 6 ? kMaxWaitSeconds : std::uint64_t{1} << attempt;
    return std::min(*wait, kMaxWaitSeconds);
}

util::Result<std::string> send_with_retry(HttpClient& client, const std::string& label, const HttpRequest& request,
                                          const Sleeper& sleep) {
    for (int attempt = 1;; ++attempt) {
        auto response = client.send(request);
        if (!response) return util::fail(fmt::format("{} failed: {}", label, response.message()));
        const long status = response->status;
        if (status >= 200 && status <= 299) {
            if (!response->body)
                return util::fail(fmt::format("{} failed while reading: {}", label, response->body.message()));
            return std::move(response->body).value();
        }
        // The last attempt returns here, so there are at most five waits.
        if (!is_retryable(status) || attempt == kMaxAttempts)
            return util::fail(fmt::format("{} failed: HTTP {}.{}", label, status, status_hint(status)));
        const std::uint64_t wait = retry_wait_seconds(*response, attempt);
        util::logger("pacewright::garmin")
            .debug("{}: HTTP {}, waiting {}s before attempt {} of {}", label, status, wait, attempt + 1, kMaxAttempts);
        if (!sleep(std::chrono::seconds(wait))) return util::fail(fmt::format("{} failed: {}", label, kCancelledText));
    }
}

}  // namespace garmin

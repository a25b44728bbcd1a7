#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "garmin/http_client.h"
#include "util/result.h"

namespace garmin {

// Blocks the calling thread for the given time. Returns false when it was
// woken early because the work is being stopped.
using Sleeper = std::function<bool(std::chrono::milliseconds)>;

// A sleeper that a stop request on `stop` wakes at once.
Sleeper stoppable_sleeper(const std::stop_token& stop);

inline constexpr int kMaxAttempts = 6;
inline constexpr std::uint64_t kMaxWaitSeconds = 60;

// The seconds of a retry-after header: an unsigned decimal number with an
// optional "+", blanks around it allowed; nothing for any other text (such
// as an HTTP date).
std::optional<std::uint64_t> parse_retry_after(std::string_view value);

// Seconds to wait after `attempt` (counted from 1) answered with `response`:
// its retry-after value, else 2 to the power of the attempt, at most 60.
std::uint64_t retry_wait_seconds(const HttpResponse& response, int attempt);

// Sends the request, and again after a wait while the service answers 408,
// 429 or 5xx, six attempts at most. Returns the body of a 2xx answer or an
// error text that starts with `label` ("Listing Garmin activities failed:
// HTTP 401. The personal API key may be expired or revoked.").
util::Result<std::string> send_with_retry(HttpClient& client, const std::string& label, const HttpRequest& request,
                                          const Sleeper& sleep);

}  // namespace garmin

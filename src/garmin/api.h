#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "garmin/activity_list.h"
#include "garmin/http_client.h"
#include "garmin/retry.h"
#include "util/result.h"

// The three requests of the Garmin personal API, in the order a sync makes
// them. Every failure comes back as one error text.
namespace garmin {

// Where the API lives ("https://connectapi.garmin.com", no trailing slash)
// and how requests wait before a retry.
struct Api {
    std::string base;
    Sleeper sleep;
};

inline constexpr std::uint64_t kListPageSize = 99;
inline constexpr std::uint64_t kMaxListPages = 200;
// Start times are shown in error texts; real ones take about 20 bytes.
inline constexpr std::size_t kStartTextLimit = 32;

// A run as a sync keeps it: a few dozen bytes, whatever the list sent.
struct ListedRun {
    std::uint64_t id = 0;
    // The service's local start time, cut to kStartTextLimit bytes.
    std::string start;
    bool operator==(const ListedRun&) const = default;
};

// Trades the personal API key for the access token of one run.
util::Result<std::string> request_access_token(HttpClient& client, const Api& api, const std::string& api_key);

// Every listed run with an identifier, in the service's order, page by page
// up to 200 pages. A page with more than the 99 entries asked for fails the
// whole list.
util::Result<std::vector<ListedRun>> list_runs(HttpClient& client, const Api& api, const std::string& token);

// The FIT file of one activity, taken out of its archive when it comes zipped.
util::Result<std::string> download_activity(HttpClient& client, const Api& api, const std::string& token,
                                            std::uint64_t activity_id);

}  // namespace garmin

#pragma once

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

// Trades the personal API key for the access token of one run.
util::Result<std::string> request_access_token(HttpClient& client, const Api& api, const std::string& api_key);

// Every listed activity in the service's order, page by page, up to 200 pages.
util::Result<std::vector<GarminActivity>> list_activities(HttpClient& client, const Api& api, const std::string& token);

// The FIT file of one activity, taken out of its archive when it comes zipped.
util::Result<std::string> download_activity(HttpClient& client, const Api& api, const std::string& token,
                                            std::uint64_t activity_id);

}  // namespace garmin

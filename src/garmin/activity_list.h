#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace garmin {

struct GarminActivityType {
    std::string typeKey;
    bool operator==(const GarminActivityType&) const = default;
};

// One entry of the service's activity list, with only the members a sync
// uses; the members keep the service's names.
struct GarminActivity {
    std::uint64_t activityId = 0;
    std::string startTimeLocal;
    GarminActivityType activityType;
    bool operator==(const GarminActivity&) const = default;
};

// One page of the activity list: a JSON array of at most `max_entries`
// entries. Unknown members are skipped and missing ones keep their
// defaults; a member of another type, null included, fails the whole page
// with the reader's text. A page with more entries than asked for fails
// with their count, and only the first `max_entries` are ever held.
util::Result<std::vector<GarminActivity>> parse_activity_list_page(std::string_view json, std::size_t max_entries);

// Whether an activity type key names a run ("running", "trail_running",
// "Treadmill_Running"), a runway excepted.
bool is_run_type(std::string_view type_key);

}  // namespace garmin

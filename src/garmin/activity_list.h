#pragma once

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

// One entry of the service's activity list; the members keep the service's
// names.
struct GarminActivity {
    std::uint64_t activityId = 0;
    std::string activityName;
    std::string startTimeLocal;
    GarminActivityType activityType;
    bool operator==(const GarminActivity&) const = default;
};

// One page of the activity list: a JSON array of entries. Unknown members
// are skipped and missing ones keep their defaults; a member of another
// type, null included, fails the whole page with the reader's text.
util::Result<std::vector<GarminActivity>> parse_activity_list_page(std::string_view json);

}  // namespace garmin

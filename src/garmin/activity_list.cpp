#include "garmin/activity_list.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "io/json_read.h"

// The service adds members over time and leaves out the ones it has no value
// for: every member is optional here, and unknown ones are skipped.
namespace io::json {

template <>
struct Fields<garmin::GarminActivityType> {
    static constexpr auto table = std::tuple{defaulted("typeKey", &garmin::GarminActivityType::typeKey)};
};

template <>
struct Fields<garmin::GarminActivity> {
    using A = garmin::GarminActivity;
    static constexpr auto table = std::tuple{
        defaulted("activityId", &A::activityId),
        defaulted("startTimeLocal", &A::startTimeLocal),
        defaulted("activityType", &A::activityType),
    };
};

}  // namespace io::json

namespace garmin {
namespace {

// Reads the first entries of the page and only counts the rest, so a page
// of millions of tiny entries costs no more memory than a full one.
struct AtMostEntries {
    std::size_t max_entries;

    util::Status operator()(io::json::Cursor& cursor, io::json::Value value, std::vector<GarminActivity>& out) const {
        std::size_t count = 0;
        PW_TRY(cursor.for_each_item(value, "expected a sequence", [&](io::json::Value item) -> util::Status {
            if (++count > max_entries) return {};
            return read(cursor, item, out.emplace_back());
        }));
        if (count > max_entries)
            return util::fail(
                fmt::format("the page holds {} activities, more than the {} asked for", count, max_entries));
        return {};
    }
};

}  // namespace

util::Result<std::vector<GarminActivity>> parse_activity_list_page(std::string_view json, std::size_t max_entries) {
    return io::json::parse_document<std::vector<GarminActivity>>(json, AtMostEntries{max_entries},
                                                                 io::json::Root::Array);
}

bool is_run_type(std::string_view type_key) {
    std::string key(type_key);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return key.find("run") != std::string::npos && key.find("runway") == std::string::npos;
}

}  // namespace garmin

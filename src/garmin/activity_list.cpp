#include "garmin/activity_list.h"

#include <tuple>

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
        defaulted("activityName", &A::activityName),
        defaulted("startTimeLocal", &A::startTimeLocal),
        defaulted("activityType", &A::activityType),
    };
};

}  // namespace io::json

namespace garmin {

util::Result<std::vector<GarminActivity>> parse_activity_list_page(std::string_view json) {
    return io::json::parse_document<std::vector<GarminActivity>>(json, io::json::ReadAsType{}, io::json::Root::Array);
}

}  // namespace garmin

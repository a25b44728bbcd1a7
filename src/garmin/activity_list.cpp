#include "garmin/activity_list.h"

#include "io/json_read.h"

namespace garmin {
namespace {

using io::json::Cursor;
using io::json::Key;
using io::json::Value;
using util::Status;

Status read(Cursor& cursor, Value value, GarminActivityType& out) {
    static constexpr std::array<Key, 1> kKeys{{{"typeKey", 0}}};
    return io::json::read_object<1>(cursor, value, kKeys, {}, [&](std::uint8_t, Value field) {
        return io::json::read(cursor, field, out.typeKey);
    });
}

Status read(Cursor& cursor, Value value, GarminActivity& out) {
    static constexpr std::array<Key, 4> kKeys{
        {{"activityId", 0}, {"activityName", 1}, {"startTimeLocal", 2}, {"activityType", 3}}};
    return io::json::read_object<4>(cursor, value, kKeys, {}, [&](std::uint8_t slot, Value field) -> Status {
        switch (slot) {
            case 0: return io::json::read(cursor, field, out.activityId);
            case 1: return io::json::read(cursor, field, out.activityName);
            case 2: return io::json::read(cursor, field, out.startTimeLocal);
            default: return read(cursor, field, out.activityType);
        }
    });
}

}  // namespace

util::Result<std::vector<GarminActivity>> parse_activity_list_page(std::string_view json) {
    return io::json::parse_document<std::vector<GarminActivity>>(
        json, [](Cursor& cursor, Value root, std::vector<GarminActivity>& out) -> Status {
            simdjson::ondemand::array array;
            if (root.get_array().get(array)) return cursor.invalid_type("expected a sequence");
            for (auto element : array) {
                Value item;
                if (auto code = element.get(item)) return cursor.error(code);
                GarminActivity activity;
                if (auto status = read(cursor, item, activity); !status) return status;
                out.push_back(std::move(activity));
            }
            return {};
        },
        io::json::Root::Array);
}

}  // namespace garmin

// The user file's records in JSON: read strictly (any key order, unknown keys
// skipped, repeated and missing keys named), written compactly in record order.

#include "io/json_read.h"
#include "io/json_write.h"
#include "io/user_file.h"

// The record readers live in io::json so that the generic list reader there
// finds them by argument-dependent lookup.
namespace io::json {

static Status read(Cursor& cursor, Value value, model::TrainingZone& out) {
    static constexpr std::array<Key, 5> keys{{{"m_zone", 0},
                                              {"m_min_heart_rate", 1},
                                              {"m_max_heart_rate", 2},
                                              {"m_min_run_pace", 3},
                                              {"m_max_run_pace", 4}}};
    return read_object<5>(cursor, value, keys, std::bitset<5>(0b1'1111), [&](std::size_t slot, Value field) {
        switch (slot) {
            case 0: return read(cursor, field, out.m_zone);
            case 1: return read(cursor, field, out.m_min_heart_rate);
            case 2: return read(cursor, field, out.m_max_heart_rate);
            case 3: return read(cursor, field, out.m_min_run_pace);
            default: return read(cursor, field, out.m_max_run_pace);
        }
    });
}

static Status read_user(Cursor& cursor, Value value, model::User& out) {
    static constexpr std::array<Key, 11> keys{{{"m_name", 0},
                                               {"m_max_heart_rate", 1},
                                               {"m_resting_heart_rate", 2},
                                               {"m_lactate_2mmol", 3},
                                               {"m_lactate_3mmol", 4},
                                               {"m_pb_1km", 5},
                                               {"m_pb_5km", 6},
                                               {"m_pb_10km", 7},
                                               {"m_pb_half_marathon", 8},
                                               {"m_pb_full_marathon", 9},
                                               {"m_training_zones", 10}}};
    out.m_training_zones = model::default_training_zones();
    return read_object<11>(cursor, value, keys, std::bitset<11>(0b011'1111'1111), [&](std::size_t slot, Value field) {
        switch (slot) {
            case 0: return read(cursor, field, out.m_name);
            case 1: return read(cursor, field, out.m_max_heart_rate);
            case 2: return read(cursor, field, out.m_resting_heart_rate);
            case 3: return read(cursor, field, out.m_lactate_2mmol);
            case 4: return read(cursor, field, out.m_lactate_3mmol);
            case 5: return read(cursor, field, out.m_pb_1km);
            case 6: return read(cursor, field, out.m_pb_5km);
            case 7: return read(cursor, field, out.m_pb_10km);
            case 8: return read(cursor, field, out.m_pb_half_marathon);
            case 9: return read(cursor, field, out.m_pb_full_marathon);
            default: return read(cursor, field, out.m_training_zones);
        }
    });
}

}  // namespace io::json

namespace io {
namespace {

using json::Json;
using json::to_json;

Json zone_json(const model::TrainingZone& zone) {
    Json out;
    out["m_zone"] = zone.m_zone;
    out["m_min_heart_rate"] = zone.m_min_heart_rate;
    out["m_max_heart_rate"] = zone.m_max_heart_rate;
    out["m_min_run_pace"] = zone.m_min_run_pace;
    out["m_max_run_pace"] = zone.m_max_run_pace;
    return out;
}

}  // namespace

util::Result<model::User> parse_user_json(std::string_view bytes) {
    return json::parse_document<model::User>(bytes, json::read_user);
}

std::string user_to_json(const model::User& user) {
    Json out;
    out["m_name"] = user.m_name;
    out["m_max_heart_rate"] = user.m_max_heart_rate;
    out["m_resting_heart_rate"] = user.m_resting_heart_rate;
    out["m_lactate_2mmol"] = to_json(user.m_lactate_2mmol);
    out["m_lactate_3mmol"] = to_json(user.m_lactate_3mmol);
    out["m_pb_1km"] = to_json(user.m_pb_1km);
    out["m_pb_5km"] = to_json(user.m_pb_5km);
    out["m_pb_10km"] = to_json(user.m_pb_10km);
    out["m_pb_half_marathon"] = to_json(user.m_pb_half_marathon);
    out["m_pb_full_marathon"] = to_json(user.m_pb_full_marathon);
    out["m_training_zones"] = json::to_json_array(user.m_training_zones, zone_json);
    return json::dump_compact(out);
}

}  // namespace io

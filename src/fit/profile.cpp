/*
 * Holds the lookup tables for decoding FIT files and the functions that search them. A reader goes
 * from a global message number to its ProfileMessage, and from there to a field by number; base
 * types and sport names are looked up separately. The tables are constants with static storage, so
 * the returned pointers and views stay valid for the whole run and are not the caller's to free.
 * An unknown number yields nullptr or nullopt rather than an error.
 */
#include "fit/profile.h"

#include <algorithm>
#include <array>
#include <utility>

namespace fit {
namespace {

// Indexed by base type number (fit.js, BaseTypeDefinitions).
constexpr std::array<std::optional<BaseTypeInfo>, 17> kBaseTypes{{
    BaseTypeInfo{BaseKind::Enum, 1, 0xFF},                    // 0x00 enum
    BaseTypeInfo{BaseKind::Signed, 1, 0x7F},                  // 0x01 sint8
    BaseTypeInfo{BaseKind::Unsigned, 1, 0xFF},                // 0x02 uint8
    BaseTypeInfo{BaseKind::Signed, 2, 0x7FFF},                // 0x03 sint16
    BaseTypeInfo{BaseKind::Unsigned, 2, 0xFFFF},              // 0x04 uint16
    BaseTypeInfo{BaseKind::Signed, 4, 0x7FFFFFFF},            // 0x05 sint32
    BaseTypeInfo{BaseKind::Unsigned, 4, 0xFFFFFFFF},          // 0x06 uint32
    BaseTypeInfo{BaseKind::String, 1, 0x00},                  // 0x07 string
    BaseTypeInfo{BaseKind::Float, 4, 0xFFFFFFFF},             // 0x08 float32
    BaseTypeInfo{BaseKind::Float, 8, 0xFFFFFFFFFFFFFFFF},     // 0x09 float64
    BaseTypeInfo{BaseKind::Unsigned, 1, 0x00},                // 0x0A uint8z
    BaseTypeInfo{BaseKind::Unsigned, 2, 0x0000},              // 0x0B uint16z
    BaseTypeInfo{BaseKind::Unsigned, 4, 0x00000000},          // 0x0C uint32z
    BaseTypeInfo{BaseKind::Byte, 1, 0xFF},                    // 0x0D byte
    BaseTypeInfo{BaseKind::Signed, 8, 0x7FFFFFFFFFFFFFFF},    // 0x0E sint64
    BaseTypeInfo{BaseKind::Unsigned, 8, 0xFFFFFFFFFFFFFFFF},  // 0x0F uint64
    BaseTypeInfo{BaseKind::Unsigned, 8, 0x0000000000000000},  // 0x10 uint64z
}};

// Fields in field number order; scale and offset as the profile gives them.
constexpr std::array<ProfileField, 7> kSessionFields{{
    {2, "start_time", FieldType::DateTime},
    {5, "sport", FieldType::Sport},
    {7, "total_elapsed_time", FieldType::Number, 1000},  // s
    {8, "total_timer_time", FieldType::Number, 1000},    // s
    {9, "total_distance", FieldType::Number, 100},       // m
    {16, "avg_heart_rate", FieldType::Number},           // bpm
    {kTimestampField, kTimestampFieldName, FieldType::DateTime},
}};

// Laps need their own table because the numbers differ from the session's: sport is 25 here and 5
// there, avg_heart_rate 15 here and 16 there. The scales are the same: a raw total_elapsed_time of
// 754500 is 754.5 s, a raw total_distance of 1000000 is 10000 m.
constexpr std::array<ProfileField, 7> kLapFields{{
    {2, "start_time", FieldType::DateTime},
    {7, "total_elapsed_time", FieldType::Number, 1000},  // s
    {8, "total_timer_time", FieldType::Number, 1000},    // s
    {9, "total_distance", FieldType::Number, 100},       // m
    {15, "avg_heart_rate", FieldType::Number},           // bpm
    {25, "sport", FieldType::Sport},
    {kTimestampField, kTimestampFieldName, FieldType::DateTime},
}};

// With only the time stamp listed, find_field returns nullptr for every other field of a record
// message.
constexpr std::array<ProfileField, 1> kRecordFields{{
    {kTimestampField, kTimestampFieldName, FieldType::DateTime},
}};

// Both time stamps have type DateTime although local_timestamp counts on the wall clock. Nothing
// but the number and name sets them apart, so code that needs UTC has to look at those.
constexpr std::array<ProfileField, 3> kActivityFields{{
    {0, "total_timer_time", FieldType::Number, 1000},  // s
    {5, "local_timestamp", FieldType::DateTime},       // local_date_time
    {kTimestampField, kTimestampFieldName, FieldType::DateTime},
}};

// Each entry's span points at one of the arrays above and does not own it, so those arrays have to
// keep static storage. A message is found by find_read_message only if it is listed here.
constexpr std::array<ProfileMessage, 4> kReadMessages{{
    {kSessionMessage, "session", kSessionFields},
    {kLapMessage, "lap", kLapFields},
    {kRecordMessage, "record", kRecordFields, true},
    {kActivityMessage, "activity", kActivityFields},
}};

// Type `sport`, every value the profile names.
constexpr std::pair<std::uint8_t, std::string_view> kSportNames[] = {
    {0, "generic"},
    {1, "running"},
    {2, "cycling"},
    {3, "transition"},
    {4, "fitness_equipment"},
    {5, "swimming"},
    {6, "basketball"},
    {7, "soccer"},
    {8, "tennis"},
    {9, "american_football"},
    {10, "training"},
    {11, "walking"},
    {12, "cross_country_skiing"},
    {13, "alpine_skiing"},
    {14, "snowboarding"},
    {15, "rowing"},
    {16, "mountaineering"},
    {17, "hiking"},
    {18, "multisport"},
    {19, "paddling"},
    {20, "flying"},
    {21, "e_biking"},
    {22, "motorcycling"},
    {23, "boating"},
    {24, "driving"},
    {25, "golf"},
    {26, "hang_gliding"},
    {27, "horseback_riding"},
    {28, "hunting"},
    {29, "fishing"},
    {30, "inline_skating"},
    {31, "rock_climbing"},
    {32, "sailing"},
    {33, "ice_skating"},
    {34, "sky_diving"},
    {35, "snowshoeing"},
    {36, "snowmobiling"},
    {37, "stand_up_paddleboarding"},
    {38, "surfing"},
    {39, "wakeboarding"},
    {40, "water_skiing"},
    {41, "kayaking"},
    {42, "rafting"},
    {43, "windsurfing"},
    {44, "kitesurfing"},
    {45, "tactical"},
    {46, "jumpmaster"},
    {47, "boxing"},
    {48, "floor_climbing"},
    {49, "baseball"},
    {53, "diving"},
    {56, "shooting"},
    {58, "winter_sport"},
    {59, "grinding"},
    {62, "hiit"},
    {63, "video_gaming"},
    {64, "racket"},
    {65, "wheelchair_push_walk"},
    {66, "wheelchair_push_run"},
    {67, "meditation"},
    {68, "para_sport"},
    {69, "disc_golf"},
    {70, "team_sport"},
    {71, "cricket"},
    {72, "rugby"},
    {73, "hockey"},
    {74, "lacrosse"},
    {75, "volleyball"},
    {76, "water_tubing"},
    {77, "wakesurfing"},
    {78, "water_sport"},
    {79, "archery"},
    {80, "mixed_martial_arts"},
    {81, "motor_sports"},
    {82, "snorkeling"},
    {83, "dance"},
    {84, "jump_rope"},
    {85, "pool_apnea"},
    {86, "mobility"},
    {87, "geocaching"},
    {88, "canoeing"},
    {254, "all"},
};

}  // namespace

// Takes the type number, not the whole base type byte. The byte 0x84 has to be masked with
// kBaseTypeNumberMask first, which gives 4, the two-byte unsigned entry; unmasked it is 132, past
// the table, and yields nullopt. The bound check is needed even after masking, since five bits
// reach 31 and the table ends at 16.
std::optional<BaseTypeInfo> base_type_info(std::uint8_t type_number) {
    if (type_number >= kBaseTypes.size()) return std::nullopt;
    return kBaseTypes[type_number];
}

// Messages that are only written, such as kWorkoutMessage, are not in the table and give nullptr.
const ProfileMessage* find_read_message(std::uint16_t global_number) {
    for (const ProfileMessage& message : kReadMessages)
        if (message.number == global_number) return &message;
    return nullptr;
}

// A field number has a meaning only within its message: 5 is sport in a session, local_timestamp
// in an activity and not listed for a lap. So pass the message the field came in.
const ProfileField* find_field(const ProfileMessage& message, std::uint8_t field_number) {
    for (const ProfileField& field : message.fields)
        if (field.number == field_number) return &field;
    return nullptr;
}

// The codes have gaps, so the table is searched by value and not indexed: 49 is followed by 53,
// and code 50 runs to the end and gives nullopt. The invalid enum value 0xFF is not listed either
// and gives nullopt too.
std::optional<std::string_view> sport_name(std::uint8_t code) {
    const auto* end = std::end(kSportNames);
    const auto* found =
        std::find_if(std::begin(kSportNames), end, [&](const auto& entry) { return entry.first == code; });
    if (found == end) return std::nullopt;
    return found->second;
}

}  // namespace fit

#pragma once

// The part of the FIT profile this program writes and reads, in one place.
//
// Every number here is copied from Garmin's FIT SDK, profile version 21.217
// (Profile.xlsx, sheets "Types" and "Messages"; the same values are in the
// SDK's generated profile.js and fit.js): base type bytes with their sizes
// and invalid values, global message numbers, field numbers, and the scale,
// offset and type of each field read from activity files. Nothing else in
// the FIT code may spell one of these numbers.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace fit {

// Seconds from the Unix epoch to the FIT epoch, 1989-12-31 00:00:00 UTC.
inline constexpr std::int64_t kFitEpochUnixSeconds = 631065600;

// Base type bytes as written into definition messages (bit 7 flags the
// multi-byte types; bits 0-4 are the type number).
enum class BaseType : std::uint8_t {
    Enum = 0x00,
    Sint8 = 0x01,
    Uint8 = 0x02,
    Sint16 = 0x83,
    Uint16 = 0x84,
    Sint32 = 0x85,
    Uint32 = 0x86,
    String = 0x07,
    Float32 = 0x88,
    Float64 = 0x89,
    Uint8z = 0x0A,
    Uint16z = 0x8B,
    Uint32z = 0x8C,
    Byte = 0x0D,
    Sint64 = 0x8E,
    Uint64 = 0x8F,
    Uint64z = 0x90,
};

// The type number of a base type byte as files carry it; readers must ignore
// the endian flag and the reserved bits 5-6.
inline constexpr std::uint8_t kBaseTypeNumberMask = 0x1F;

// What a base type number means for a reader.
enum class BaseKind : std::uint8_t { Signed, Unsigned, Enum, Float, String, Byte };

struct BaseTypeInfo {
    BaseKind kind;
    std::uint8_t size;
    // The all-invalid bit pattern, little-endian in the low `size` bytes.
    std::uint64_t invalid;
};

// Nothing for a type number the profile does not define.
std::optional<BaseTypeInfo> base_type_info(std::uint8_t type_number);

// Global message numbers.
inline constexpr std::uint16_t kFileIdMessage = 0;
inline constexpr std::uint16_t kSessionMessage = 18;
inline constexpr std::uint16_t kLapMessage = 19;
inline constexpr std::uint16_t kRecordMessage = 20;
inline constexpr std::uint16_t kWorkoutMessage = 26;
inline constexpr std::uint16_t kWorkoutStepMessage = 27;
inline constexpr std::uint16_t kActivityMessage = 34;

// Values the workout files write.
inline constexpr std::uint8_t kFileTypeWorkout = 5;             // type `file`
inline constexpr std::uint16_t kManufacturerDevelopment = 255;  // type `manufacturer`
inline constexpr std::uint8_t kDurationTime = 0;                // type `wkt_step_duration`
inline constexpr std::uint8_t kDurationDistance = 1;
inline constexpr std::uint8_t kDurationOpen = 5;
inline constexpr std::uint8_t kDurationRepeatUntilStepsComplete = 6;
inline constexpr std::uint8_t kTargetSpeed = 0;  // type `wkt_step_target`
inline constexpr std::uint8_t kTargetOpen = 2;
inline constexpr std::uint8_t kInvalidEnum = 0xFF;
inline constexpr std::uint32_t kInvalidU32 = 0xFFFFFFFF;

// The field number every message uses for its time stamp.
inline constexpr std::uint8_t kTimestampField = 253;
inline constexpr std::string_view kTimestampFieldName = "timestamp";

// How the profile types a field, as far as a reader cares.
enum class FieldType : std::uint8_t {
    Number,    // sintN, uintN, floatN: scale and offset apply
    DateTime,  // date_time: seconds since the FIT epoch, UTC; local_date_time: the same count on the wall clock
    Sport,     // the `sport` enumeration
};

struct ProfileField {
    std::uint8_t number;
    std::string_view name;
    FieldType type;
    // value = raw / scale - offset
    double scale = 1;
    double offset = 0;
};

struct ProfileMessage {
    std::uint16_t number;
    std::string_view name;
    std::span<const ProfileField> fields;
    // Only the first of these messages is kept: a recording holds one per
    // second, and the reader wants no more than where it began.
    bool first_only = false;
};

// The messages the activity reader decodes, with the fields it reads; every
// other message and field is skipped by its size.
const ProfileMessage* find_read_message(std::uint16_t global_number);
const ProfileField* find_field(const ProfileMessage& message, std::uint8_t field_number);

// The profile's name of a `sport` value ("running", "fitness_equipment"), or
// nothing for a code the profile does not name.
std::optional<std::string_view> sport_name(std::uint8_t code);

}  // namespace fit

/*
 * Turns a workout and its steps into the bytes of a FIT workout file, and makes the name stored in
 * it and the base of its file name. encode_workout_file writes a file id message, a workout
 * message and one message per step, each kind after its own definition. The values handed to
 * write_data have to match that definition in number, order and size, because FitWriter does not
 * compare them. Both names join when_part with the type and the goal, but differ in date pattern,
 * length limit and permitted characters.
 */
#include "fit/workout_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "fit/fit_writer.h"
#include "fit/profile.h"
#include "model/enum_info.h"

namespace fit {
namespace {

// Each kind of message has a local number of its own, so its data messages refer to the right
// definition.
constexpr std::uint8_t kFileIdLocal = 0;
constexpr std::uint8_t kWorkoutLocal = 1;
constexpr std::uint8_t kStepLocal = 2;
// Bytes with the terminator included, which leaves 15 for the name and 50 for the notes.
constexpr std::uint8_t kStepNameSize = 16;
constexpr std::uint8_t kStepNotesSize = 51;
// Counts characters, not bytes, so a name with accented letters can take more than 32 bytes.
constexpr std::size_t kWorkoutNameCharacters = 32;

struct SportCodes {
    std::uint8_t sport;
    std::uint8_t sub_sport;
};

SportCodes sport_codes(model::WorkoutType type) {
    switch (type) {
        case model::WorkoutType::Strength: return {10, 20};  // training, strength_training
        case model::WorkoutType::Run: return {1, 0};         // running, generic
        case model::WorkoutType::Swim: return {5, 17};       // swimming, lap_swimming
        case model::WorkoutType::Bicycle: return {2, 0};     // cycling, generic
        case model::WorkoutType::Mobility: return {10, 19};  // training, flexibility_training
        case model::WorkoutType::Hiit: return {10, 70};      // training, hiit
        case model::WorkoutType::SkiErg: return {4, 0};      // fitness_equipment, generic
        case model::WorkoutType::RowErg: return {15, 14};    // rowing, indoor_rowing
    }
    // Reached only for a value outside the enumerators above; such a workout is written as
    // generic.
    return {0, 0};
}

// The leading part of both names. Without a planned date it shows period and block: "P{}B{}" with
// period 2 and block 3 gives P2B3. With a date, 5 March under "%m-%d" gives 03-05, followed by the
// separator and the slot unless the slot is Any.
std::string when_part(const model::Workout& workout, const char* undated, const char* date_pattern,
                      const char* date_slot_separator) {
    // The pattern is a parameter, so fmt cannot check it at compile time and fmt::runtime is
    // required. A pattern that asks for more than these two arguments throws when it is used.
    if (!workout.m_planned_date)
        return fmt::format(fmt::runtime(undated), workout.m_period_number, workout.m_block_number);
    std::string date = util::format_date(*workout.m_planned_date, date_pattern);
    if (workout.m_session_slot == model::SessionSlot::Any) return date;
    return date + date_slot_separator + std::string(model::display_text(workout.m_session_slot));
}

// The first `count` UTF-8 characters of `text`.
std::string first_characters(const std::string& text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size(); ++end) {
        const bool starts_character = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        // The loop stops at the first byte of the character after the last one wanted, so that one
        // keeps its continuation bytes. With count 2, "aéb" stops at b and keeps three bytes. A
        // shorter text runs to its end and is returned whole.
        if (starts_character && characters++ == count) break;
    }
    return text.substr(0, end);
}

bool is_name_character(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

// Lowercases ASCII letters and turns each run of other characters into one underscore, with none
// left at either end: "P2B3 Run / Easy" becomes p2b3_run_easy. The bytes of a non-ASCII letter
// count as other characters, so a text made only of those gives an empty string.
std::string file_name_safe(const std::string& text) {
    std::string safe;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (is_name_character(c))
            safe += c;
        else if (!safe.empty() && safe.back() != '_')
            safe += '_';
    }
    while (!safe.empty() && safe.back() == '_') safe.pop_back();
    return safe;
}

std::uint8_t duration_type_code(DurationKind kind) {
    switch (kind) {
        case DurationKind::Distance: return kDurationDistance;
        case DurationKind::Time: return kDurationTime;
        case DurationKind::Open: return kDurationOpen;
    }
    return kDurationOpen;
}

// Every step message has the same layout, so a value that does not apply is written as invalid
// instead of left out. With a target, target_value stays 0 and the range goes into the two custom
// fields.
void write_step(FitWriter& writer, std::uint16_t index, const NormalStep& step) {
    const bool open = step.duration.kind == DurationKind::Open;
    writer.write_data(kStepLocal, {
                                      encode_u16(index),
                                      encode_string(step.name, kStepNameSize),
                                      encode_u8(duration_type_code(step.duration.kind)),
                                      encode_u32(open ? kInvalidU32 : step.duration.value),
                                      encode_u8(step.target ? kTargetSpeed : kTargetOpen),
                                      encode_u32(0),
                                      encode_u32(step.target ? step.target->low : kInvalidU32),
                                      encode_u32(step.target ? step.target->high : kInvalidU32),
                                      encode_u8(static_cast<std::uint8_t>(step.intensity)),
                                      encode_string(step.notes, kStepNotesSize),
                                  });
}

// Fills the same ten fields as a normal step, because both go out under kStepLocal. Here
// duration_value holds the index of the step to go back to and target_value the count; the other
// fields are blank or invalid.
void write_step(FitWriter& writer, std::uint16_t index, const RepeatStep& step) {
    writer.write_data(kStepLocal, {
                                      encode_u16(index),
                                      encode_string({}, kStepNameSize),
                                      encode_u8(kDurationRepeatUntilStepsComplete),
                                      encode_u32(step.first_step),
                                      encode_u8(kInvalidEnum),
                                      encode_u32(step.count),
                                      encode_u32(kInvalidU32),
                                      encode_u32(kInvalidU32),
                                      encode_u8(kInvalidEnum),
                                      encode_string({}, kStepNotesSize),
                                  });
}

}  // namespace

std::string workout_name(const model::Workout& workout) {
    const std::string name = fmt::format("{} {} {}", when_part(workout, "P{}B{}", "%m-%d", " "),
                                         model::display_text(workout.m_type), model::display_text(workout.m_goal));
    return first_characters(name, kWorkoutNameCharacters);
}

// Adds no extension. Two workouts with the same date, slot, type and goal get the same base, so a
// caller that writes several files has to keep them apart.
std::string workout_file_base(const model::Workout& workout) {
    return file_name_safe(fmt::format("{}_{}_{}", when_part(workout, "p{}b{}", "%Y-%m-%d", "_"),
                                      model::display_text(workout.m_type), model::display_text(workout.m_goal)));
}

std::uint32_t fit_timestamp(std::chrono::system_clock::time_point time) {
    const std::int64_t unix_seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    const std::int64_t seconds = unix_seconds - kFitEpochUnixSeconds;
    // A time at or before the FIT epoch becomes 0, and one too late for 32 bits stays at the
    // maximum instead of wrapping round. Unix time 631152000, a day after the epoch, gives 86400.
    if (seconds <= 0) return 0;
    return static_cast<std::uint32_t>(std::min<std::int64_t>(seconds, std::numeric_limits<std::uint32_t>::max()));
}

std::string encode_workout_file(const model::Workout& workout, const std::vector<Step>& steps,
                                std::uint32_t serial_number, std::uint32_t time_created) {
    FitWriter writer;
    writer.define(kFileIdLocal, kFileIdMessage,
                  {{0, 1, BaseType::Enum},      // type
                   {1, 2, BaseType::Uint16},    // manufacturer
                   {2, 2, BaseType::Uint16},    // product
                   {3, 4, BaseType::Uint32z},   // serial_number
                   {4, 4, BaseType::Uint32}});  // time_created
    writer.write_data(kFileIdLocal, {encode_u8(kFileTypeWorkout), encode_u16(kManufacturerDevelopment), encode_u16(0),
                                     encode_u32(serial_number), encode_u32(time_created)});

    const std::string name = workout_name(workout);
    // The field is sized to this name plus its terminator, so encode_string cuts nothing. The
    // 32-character limit keeps the size within one byte: in valid UTF-8 that is at most 128 bytes,
    // 129 with the terminator.
    const auto name_size = static_cast<std::uint8_t>(name.size() + 1);
    const SportCodes codes = sport_codes(workout.m_type);
    writer.define(kWorkoutLocal, kWorkoutMessage,
                  {{4, 1, BaseType::Enum},              // sport
                   {11, 1, BaseType::Enum},             // sub_sport
                   {6, 2, BaseType::Uint16},            // num_valid_steps
                   {8, name_size, BaseType::String}});  // wkt_name
    // The count is of entries in steps; a repeat is one entry however often it runs.
    writer.write_data(kWorkoutLocal, {encode_u8(codes.sport), encode_u8(codes.sub_sport),
                                      encode_u16(step_message_index(steps.size())), encode_string(name, name_size)});

    // This one definition serves both write_step overloads, so a change of order or size here has
    // to be made in both.
    writer.define(kStepLocal, kWorkoutStepMessage,
                  {{254, 2, BaseType::Uint16},               // message_index
                   {0, kStepNameSize, BaseType::String},     // wkt_step_name
                   {1, 1, BaseType::Enum},                   // duration_type
                   {2, 4, BaseType::Uint32},                 // duration_value
                   {3, 1, BaseType::Enum},                   // target_type
                   {4, 4, BaseType::Uint32},                 // target_value
                   {5, 4, BaseType::Uint32},                 // custom_target_value_low
                   {6, 4, BaseType::Uint32},                 // custom_target_value_high
                   {7, 1, BaseType::Enum},                   // intensity
                   {8, kStepNotesSize, BaseType::String}});  // notes
    // std::visit picks the write_step overload for the kind of step held. The index follows the
    // position in steps, and a repeat's first_step has to use the same numbering.
    for (std::size_t i = 0; i < steps.size(); ++i)
        std::visit([&](const auto& step) { write_step(writer, step_message_index(i), step); }, steps[i]);
    // finish() can be called only on an rvalue, hence the move; writer is not used after it.
    return std::move(writer).finish();
}

}  // namespace fit

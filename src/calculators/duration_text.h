#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "util/duration.h"
#include "util/short_text.h"

// Every text form of durations, paces, velocities and decimal numbers the
// program reads or writes.
//
// Two families of readers: the strict ones return nothing for malformed text,
// so a calculator can report the entry; the lenient ones always return a
// duration, so typing into the activity table never blocks.
namespace calculators {

// Velocity conversions happen in 32-bit floats with these exact constants,
// so paces shown next to velocities agree with what users computed before.
inline constexpr float kMetresPerSecondToKmh = 3.5999999f;
inline constexpr float kKmhToMetresPerSecond = 0.2777778f;

// Strict clock time: "H:MM:SS" or "M:SS" (minutes unlimited), non-negative
// integer parts, surrounding blanks allowed. Nothing for a bare number, four
// parts, minutes or seconds of 60 or more, a zero total, or a total outside
// the duration range.
std::optional<util::Duration> parse_clock_duration(std::string_view text);

// Strict duration of a field that also takes a bare whole number of
// minutes ("60"), besides the clock forms parse_clock_duration reads.
// Nothing for zero, a sign, or anything else.
std::optional<util::Duration> parse_minutes_or_clock(std::string_view text);

// Strict decimal number with a point or a comma ("4,5", "4.5", "1e2").
// Nothing for malformed text, infinity and not-a-number; negative values and
// zero are returned, the caller decides.
std::optional<float> parse_decimal(std::string_view text);

// The standard float syntax with a decimal point only (velocities typed in
// km/h, where "12,5" must be refused). Nothing for non-finite values.
std::optional<float> parse_point_decimal(std::string_view text);

// Pace per kilometre of a velocity in m/s, rounded to whole seconds (halves
// away from zero). Nothing for a zero velocity or a pace outside the
// duration range.
std::optional<util::Duration> convert_speed_to_pace(float metres_per_second);

// The pace of `factor` times the velocity of `pace` (1.0 keeps the pace).
// Nothing when the pace is not a positive number of whole seconds.
std::optional<util::Duration> pace_percentage(util::Duration pace, float factor);

// The pace for a velocity typed in km/h; nothing when the text is not a
// point decimal or the velocity is zero.
std::optional<util::Duration> pace_from_kmh_text(std::string_view text);

// Velocity in km/h of a pace, with two decimals ("12.00" for 5:00 per km);
// nothing for a pace below one whole second.
std::optional<std::string> format_pace_as_kmh(util::Duration pace);

// Lenient duration: "H:MM:SS", "M:SS" or a bare number of minutes; parts that
// cannot be read count as 0 and no ranges are checked. Unreadable text, four
// or more parts, or a total outside the duration range give one hour.
util::Duration parse_duration_string(std::string_view text);

// Lenient pace per kilometre, read like parse_duration_string but falling
// back to 5:00 per km.
util::Duration parse_pace_to_duration(std::string_view text);

// "MM:SS" up to and including one hour (one hour is "60:00"), "HH:MM:SS"
// beyond; negative durations print as "00:00".
std::string format_duration(util::Duration duration);

// The clock text of summaries and validation lines: "MM:SS" below one hour,
// "HH:MM:SS" from one hour on (one hour is "01:00:00"); negative as zero.
std::string format_clock_text(util::Duration duration);
// The same text without a heap allocation.
util::ShortText clock_text(util::Duration duration);

}  // namespace calculators

#include "calculators/duration_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "util/text.h"

namespace calculators {
namespace {

// The largest whole-second count a duration holds: its millisecond count
// must fit a signed 64-bit integer.
constexpr std::int64_t kMaxWholeSeconds = INT64_MAX / 1000;

constexpr std::int64_t kOneHour = 3600;
constexpr std::int64_t kDefaultPace = 300;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// An optional "+" or "-" followed by ASCII digits and nothing else.
std::optional<std::int64_t> parse_signed_integer(std::string_view text) {
    const bool has_sign = !text.empty() && (text.front() == '+' || text.front() == '-');
    if (text.size() <= (has_sign ? 1u : 0u) || !is_digit(text[has_sign ? 1 : 0])) return std::nullopt;
    // from_chars takes a minus sign but not a plus sign.
    if (text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> split_at_colons(std::string_view text) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto colon = text.find(':');
        parts.push_back(text.substr(0, colon));
        if (colon == std::string_view::npos) return parts;
        text.remove_prefix(colon + 1);
    }
}

// 128 bits hold any sum of 64-bit parts times 3600 without overflow.
std::optional<util::Duration> duration_in_range(__int128 seconds) {
    if (seconds > kMaxWholeSeconds || seconds < -kMaxWholeSeconds) return std::nullopt;
    return util::Duration::from_seconds(static_cast<std::int64_t>(seconds));
}

__int128 clock_total(std::int64_t hours, std::int64_t minutes, std::int64_t seconds) {
    return static_cast<__int128>(hours) * 3600 + static_cast<__int128>(minutes) * 60 + seconds;
}

// The standard decimal float syntax: sign, digits with at most one point,
// optional exponent. The words for infinity and not-a-number are left out
// because every caller refuses those values anyway.
bool is_point_decimal_syntax(std::string_view text) {
    std::size_t i = 0;
    const auto skip_digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && is_digit(text[i])) ++i;
        return i - start;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa_digits = skip_digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa_digits += skip_digits();
    }
    if (mantissa_digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (skip_digits() == 0) return false;
    }
    return i == text.size();
}

float read_float_in_c_locale(const std::string& text) {
    // The GUI toolkit may switch the process to a locale whose decimal
    // separator is a comma; numbers typed here always use a point.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtof_l(text.c_str(), nullptr, c_locale);
}

util::Duration lenient_clock_duration(std::string_view text, std::int64_t fallback_seconds) {
    const util::Duration fallback = util::Duration::from_seconds(fallback_seconds);
    const auto parts = split_at_colons(util::trim(text));
    const auto part_or_zero = [&](std::size_t i) { return parse_signed_integer(util::trim(parts[i])).value_or(0); };
    std::optional<util::Duration> total;
    switch (parts.size()) {
        case 1:
            if (const auto minutes = parse_signed_integer(util::trim(parts[0])))
                total = duration_in_range(clock_total(0, *minutes, 0));
            break;
        case 2: total = duration_in_range(clock_total(0, part_or_zero(0), part_or_zero(1))); break;
        case 3: total = duration_in_range(clock_total(part_or_zero(0), part_or_zero(1), part_or_zero(2))); break;
        default: break;
    }
    return total.value_or(fallback);
}

std::int64_t non_negative_whole_seconds(util::Duration duration) {
    return std::max<std::int64_t>(duration.whole_seconds(), 0);
}

// `seconds` is never negative here.
util::ShortText minutes_and_seconds(std::int64_t seconds) {
    util::ShortText text;
    text.append_number(static_cast<std::uint64_t>(seconds / 60), 2).append(":");
    text.append_number(static_cast<std::uint64_t>(seconds % 60), 2);
    return text;
}

util::ShortText hours_minutes_and_seconds(std::int64_t seconds) {
    util::ShortText text;
    text.append_number(static_cast<std::uint64_t>(seconds / 3600), 2).append(":");
    return text.append(minutes_and_seconds(seconds % 3600).view());
}

}  // namespace

std::optional<util::Duration> parse_clock_duration(std::string_view text) {
    const auto pieces = split_at_colons(util::trim(text));
    if (pieces.size() != 2 && pieces.size() != 3) return std::nullopt;
    std::vector<std::int64_t> values;
    for (const std::string_view piece : pieces) {
        // A minus sign is refused even on a zero part: "-0:30" is no more a
        // positive duration than "-1:30" is.
        if (piece.starts_with('-')) return std::nullopt;
        const auto value = parse_signed_integer(piece);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    const std::int64_t seconds = values.back();
    const std::int64_t minutes = values[values.size() - 2];
    const std::int64_t hours = values.size() == 3 ? values[0] : 0;
    if (seconds >= 60 || (values.size() == 3 && minutes >= 60)) return std::nullopt;
    const __int128 total = clock_total(hours, minutes, seconds);
    if (total == 0) return std::nullopt;
    return duration_in_range(total);
}

std::optional<util::Duration> parse_minutes_or_clock(std::string_view text) {
    const std::string_view trimmed = util::trim(text);
    if (trimmed.find(':') != std::string_view::npos) return parse_clock_duration(trimmed);
    if (trimmed.empty() || !is_digit(trimmed.front())) return std::nullopt;
    const auto minutes = parse_signed_integer(trimmed);
    if (!minutes || *minutes == 0) return std::nullopt;
    return duration_in_range(clock_total(0, *minutes, 0));
}

std::optional<float> parse_point_decimal(std::string_view text) {
    text = util::trim(text);
    if (!is_point_decimal_syntax(text)) return std::nullopt;
    const float value = read_float_in_c_locale(std::string(text));
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<float> parse_decimal(std::string_view text) {
    std::string with_points(util::trim(text));
    for (char& c : with_points)
        if (c == ',') c = '.';
    return parse_point_decimal(with_points);
}

std::optional<util::Duration> convert_speed_to_pace(float metres_per_second) {
    const float kmh = metres_per_second * kMetresPerSecondToKmh;
    if (kmh == 0.0f) return std::nullopt;
    const float seconds = std::round(3600.0f / kmh);
    if (std::isnan(seconds)) return util::Duration::zero();
    // Floats this large are far apart, so comparing in double is exact.
    if (std::fabs(static_cast<double>(seconds)) > static_cast<double>(kMaxWholeSeconds)) return std::nullopt;
    return util::Duration::from_seconds(static_cast<std::int64_t>(seconds));
}

std::optional<util::Duration> pace_percentage(util::Duration pace, float factor) {
    const std::int64_t seconds = pace.whole_seconds();
    if (seconds <= 0) return std::nullopt;
    const float metres_per_second = (3600.0f / static_cast<float>(seconds)) * kKmhToMetresPerSecond;
    return convert_speed_to_pace(factor * metres_per_second);
}

std::optional<util::Duration> pace_from_kmh_text(std::string_view text) {
    const auto kmh = parse_point_decimal(text);
    if (!kmh) return std::nullopt;
    return convert_speed_to_pace(*kmh * kKmhToMetresPerSecond);
}

std::optional<std::string> format_pace_as_kmh(util::Duration pace) {
    const std::int64_t seconds = pace.whole_seconds();
    if (seconds == 0) return std::nullopt;
    const float kmh = (3600.0f / static_cast<float>(seconds)) * kKmhToMetresPerSecond * kMetresPerSecondToKmh;
    return fmt::format("{:.2f}", kmh);
}

util::Duration parse_duration_string(std::string_view text) { return lenient_clock_duration(text, kOneHour); }

util::Duration parse_pace_to_duration(std::string_view text) { return lenient_clock_duration(text, kDefaultPace); }

std::string format_duration(util::Duration duration) {
    const std::int64_t seconds = non_negative_whole_seconds(duration);
    return (seconds <= kOneHour ? minutes_and_seconds(seconds) : hours_minutes_and_seconds(seconds)).str();
}

std::string format_clock_text(util::Duration duration) { return clock_text(duration).str(); }

util::ShortText clock_text(util::Duration duration) {
    const std::int64_t seconds = non_negative_whole_seconds(duration);
    return seconds < kOneHour ? minutes_and_seconds(seconds) : hours_minutes_and_seconds(seconds);
}

}  // namespace calculators

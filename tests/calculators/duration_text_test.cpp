#include "calculators/duration_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace calculators {
namespace {

using util::Duration;

std::optional<std::int64_t> seconds_of(const std::optional<Duration>& duration) {
    if (!duration) return std::nullopt;
    return duration->whole_seconds();
}

struct ClockCase {
    std::string text;
    std::optional<std::int64_t> seconds;
};

TEST(parse_clock_duration, reads_only_well_formed_clock_times) {
    const ClockCase cases[] = {
        {" 1:02:03\t", 3723},
        {"59:59", 3599},
        {"75:30", 4530},
        {"+1:30", 90},
        {"0:01", 1},
        {"100:00:00", 360000},
        {"1:60:00", std::nullopt},
        {"5:60", std::nullopt},
        {"0:00", std::nullopt},
        {"0:0:0", std::nullopt},
        {"45", std::nullopt},
        {"1:2:3:4", std::nullopt},
        {"1: 30", std::nullopt},
        {"1 :30", std::nullopt},
        {"-1:30", std::nullopt},
        {"1:-30", std::nullopt},
        {"-0:30", std::nullopt},
        {"0:-0", std::nullopt},
        {"1:30.", std::nullopt},
        {"1:30.5", std::nullopt},
        {"1::30", std::nullopt},
        {":30", std::nullopt},
        {"1:", std::nullopt},
        {"+:30", std::nullopt},
        {"+-1:30", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"a:30", std::nullopt},
        // Parts beyond 64 bits, and totals beyond the duration range.
        {"99999999999999999999:00", std::nullopt},
        {"9223372036854775807:00:00", std::nullopt},
        {"153722867280912:55", 9223372036854775},
        {"153722867280913:00", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(seconds_of(parse_clock_duration(c.text)), c.seconds) << '"' << c.text << '"';
}

struct DecimalCase {
    std::string text;
    std::optional<float> value;
};

TEST(parse_decimal, reads_point_or_comma_decimals) {
    const DecimalCase cases[] = {
        {" 4,5 ", 4.5f},
        {"4.5", 4.5f},
        {"-2", -2.0f},
        {"+0.25", 0.25f},
        {"0", 0.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1e2", 100.0f},
        {"1E-2", 0.01f},
        {"2,5e1", 25.0f},
        {"0.1", 0.1f},
        {"16777217", 16777216.0f},  // rounds to the nearest 32-bit float
        {"1e-60", 0.0f},            // underflow reads as zero, not as an error
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"inf", std::nullopt},
        {"infinity", std::nullopt},
        {"NaN", std::nullopt},
        {"1e39", std::nullopt},  // beyond the 32-bit range
        {"1,234.5", std::nullopt},
        {"1.2.3", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"4 5", std::nullopt},
        {"0x10", std::nullopt},
        {"5 km", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_decimal(c.text), c.value) << '"' << c.text << '"';
}

TEST(parse_strict, trims_every_unicode_white_space) {
    EXPECT_EQ(parse_clock_duration("\u00A01:02:03\u2003")->whole_seconds(), 3723);
    EXPECT_EQ(parse_clock_duration("\u0085\u1680\u2028 59:59 \u2029\u205F\u000B"), util::Duration::from_seconds(3599));
    EXPECT_FLOAT_EQ(*parse_decimal("\u3000 4,5\u00A0"), 4.5f);
    // A character that is not white space still spoils the number.
    EXPECT_FALSE(parse_decimal("4.5\u200B"));
    EXPECT_FALSE(parse_clock_duration("\u00A0"));
}

TEST(parse_decimal, ignores_the_process_locale) {
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // A locale with a comma decimal separator, when the machine has one.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(parse_decimal("4.5"), 4.5f);
    EXPECT_EQ(parse_decimal("4,5"), 4.5f);
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(parse_point_decimal, refuses_the_comma) {
    EXPECT_EQ(parse_point_decimal(" 12.5 "), 12.5f);
    EXPECT_EQ(parse_point_decimal("12,5"), std::nullopt);
}

struct SpeedCase {
    float metres_per_second;
    std::optional<std::int64_t> seconds;
};

TEST(convert_speed_to_pace, rounds_to_whole_seconds) {
    const SpeedCase cases[] = {
        {3.3333333f, 300},
        {12.5f * kKmhToMetresPerSecond, 288},
        {1.0f, 1000},  // 3.5999999 km/h gives 1000.00003 s
        {3.0f, 333},   // 333.33 s rounds down
        {2.9f, 345},   // 344.83 s rounds up, not truncated
        {-3.3333333f, -300},
        {std::numeric_limits<float>::infinity(), 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {0.0f, std::nullopt},
        {-0.0f, std::nullopt},
        // So slow that the pace leaves the duration range.
        {1e-20f, std::nullopt},
        {std::numeric_limits<float>::denorm_min(), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(seconds_of(convert_speed_to_pace(c.metres_per_second)), c.seconds) << c.metres_per_second;
}

TEST(pace_percentage, scales_the_velocity_of_a_pace) {
    EXPECT_EQ(seconds_of(pace_percentage(Duration::from_seconds(300), 0.9f)), 333);
    EXPECT_EQ(seconds_of(pace_percentage(Duration::from_seconds(300), 1.0f)), 300);
    EXPECT_EQ(seconds_of(pace_percentage(Duration::from_seconds(240), 1.1f)), 218);
    EXPECT_EQ(seconds_of(pace_percentage(*Duration::from_parts(300, 900'000'000), 1.0f)), 300);
    EXPECT_EQ(pace_percentage(Duration::zero(), 1.0f), std::nullopt);
    EXPECT_EQ(pace_percentage(*Duration::from_parts(0, 900'000'000), 1.0f), std::nullopt);
    EXPECT_EQ(pace_percentage(Duration::from_seconds(-300), 1.0f), std::nullopt);
    EXPECT_EQ(pace_percentage(Duration::from_seconds(300), 0.0f), std::nullopt);
}

TEST(velocity_text, converts_between_pace_and_kmh) {
    EXPECT_EQ(format_pace_as_kmh(Duration::from_seconds(300)), "12.00");
    EXPECT_EQ(format_pace_as_kmh(Duration::from_seconds(333)), "10.81");
    EXPECT_EQ(format_pace_as_kmh(*Duration::from_parts(0, 500'000'000)), std::nullopt);
    EXPECT_EQ(seconds_of(pace_from_kmh_text(" 12 ")), 300);
    EXPECT_EQ(seconds_of(pace_from_kmh_text("12.5")), 288);
    EXPECT_EQ(pace_from_kmh_text("12,5"), std::nullopt);
    EXPECT_EQ(pace_from_kmh_text("0"), std::nullopt);
}

struct LenientCase {
    std::string text;
    std::int64_t seconds;
};

TEST(parse_duration_string, adds_up_whatever_it_can_read) {
    const LenientCase cases[] = {
        {"", 3600},
        {"   ", 3600},
        {"abc", 3600},
        {"90", 5400},
        {" 45 ", 2700},
        {"1:90", 150},
        {"2::5", 7205},
        {"1:02:03", 3723},
        {" 1 : 2 : 3 ", 3723},
        {"1:x", 60},
        {"x:30", 30},
        {"0:61:61", 3721},
        {"-1:30", -30},
        {"-5", -300},
        {"+5", 300},
        {"+-5", 3600},
        {"1:+-5", 60},
        {"1:2:3:4", 3600},
        {"1.5", 3600},
        {"0", 0},
        {"0:0", 0},
        // Totals outside the duration range are treated like unreadable text.
        {"9223372036854775807", 3600},
        {"9223372036854775807:0:0", 3600},
        {"99999999999999999999:10", 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_duration_string(c.text).whole_seconds(), c.seconds) << '"' << c.text << '"';
}

TEST(parse_pace_to_duration, falls_back_to_five_minutes_per_km) {
    const LenientCase cases[] = {
        {"", 300},
        {"abc", 300},
        {"6", 360},
        {"4:3", 243},
        {"4:30", 270},
        {"4:x", 240},
        {"1:2:3:4", 300},
        {"0:04:30", 270},
        {"9223372036854775807", 300},
        // Pasted from a web page: no-break, thin and ideographic spaces.
        {"4:30\u00A0", 270},
        {"\u2009 4 :\u202F30\u3000", 270},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_pace_to_duration(c.text).whole_seconds(), c.seconds) << '"' << c.text << '"';
}

TEST(parse_duration_string, whole_text_round_trips_through_the_activity_table_form) {
    // The activity table assembles "{}:{:02}:{:02}" from its three fields.
    EXPECT_EQ(parse_duration_string("12:05:09").whole_seconds(), 12 * 3600 + 5 * 60 + 9);
    EXPECT_EQ(parse_duration_string("0:00:00").whole_seconds(), 0);
}

struct FormatCase {
    Duration duration;
    std::string duration_text;
    std::string clock_text;
};

TEST(format_duration, writes_clock_text_and_differs_from_summaries_only_at_one_hour) {
    const FormatCase cases[] = {
        {Duration::zero(), "00:00", "00:00"},
        {Duration::from_seconds(59), "00:59", "00:59"},
        {Duration::from_seconds(3599), "59:59", "59:59"},
        {Duration::from_seconds(3600), "60:00", "01:00:00"},
        {Duration::from_seconds(3601), "01:00:01", "01:00:01"},
        {Duration::from_seconds(360000), "100:00:00", "100:00:00"},
        {*Duration::from_parts(59, 999'999'999), "00:59", "00:59"},
        {Duration::from_seconds(-5), "00:00", "00:00"},
        {*Duration::from_parts(-1, 500'000'000), "00:00", "00:00"},
        {Duration::max(), "2562047788015:12:55", "2562047788015:12:55"},
        {Duration::min(), "00:00", "00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_duration(c.duration), c.duration_text) << c.duration.seconds();
        EXPECT_EQ(format_clock_text(c.duration), c.clock_text) << c.duration.seconds();
    }
}

TEST(format_duration, reads_back_through_the_strict_reader) {
    for (const std::int64_t seconds : {1, 59, 60, 3599, 3600, 3601, 86399, 360000}) {
        const Duration duration = Duration::from_seconds(seconds);
        EXPECT_EQ(parse_clock_duration(format_duration(duration)), duration) << seconds;
    }
}

}  // namespace
}  // namespace calculators

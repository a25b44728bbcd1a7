#include <cmath>
#include <tuple>

#include <gtest/gtest.h>

#include "util/date.h"
#include "util/duration.h"
#include "util/short_text.h"
#include "util/text.h"

namespace {

using util::Duration;

TEST(Duration, PartsStayNormalisedAndInRange) {
    EXPECT_EQ(Duration::from_seconds_f64(-0.5), *Duration::from_parts(-1, 500'000'000));
    EXPECT_EQ(Duration::from_seconds_f64(-0.5).whole_seconds(), 0);
    EXPECT_FALSE(Duration::from_parts(0, 1'000'000'000));
    EXPECT_FALSE(Duration::from_parts(0, -1));
    EXPECT_FALSE(Duration::from_parts(INT64_MAX, 0));
    EXPECT_TRUE(Duration::from_parts(INT64_MAX / 1000, 807'000'000));
    EXPECT_FALSE(Duration::from_parts(INT64_MAX / 1000, 808'000'000));
}

TEST(Duration, ArithmeticSaturatesInsteadOfWrapping) {
    EXPECT_EQ(Duration::max() + Duration::from_seconds(1), Duration::max());
    EXPECT_EQ(Duration::min() - Duration::from_seconds(1), Duration::min());
    EXPECT_EQ(Duration::from_seconds(300).times(UINT64_MAX), Duration::max());
    EXPECT_EQ(Duration::from_seconds(-300).times(UINT64_MAX), Duration::min());
    EXPECT_EQ(Duration::from_seconds(270).times(4), Duration::from_seconds(1080));
    EXPECT_EQ(Duration::from_seconds_f64(1e300), Duration::max());
    EXPECT_EQ(Duration::from_seconds_f64(std::nan("")), Duration::zero());
    EXPECT_EQ(Duration::from_minutes(-30).whole_minutes(), -30);
}

TEST(Date, IsoTextRoundTripsAndRejectsImpossibleDays) {
    const std::pair<const char*, bool> cases[] = {
        {"2025-01-06", true},   {"2024-02-29", true},  {"2025-02-29", false},  {"2025-13-01", false},
        {"2025-1-06", false},   {"25-01-06", false},   {"2025-01-06 ", false}, {"", false},
        {"+12345-01-01", true}, {"-0044-03-15", true}, {"99999-01-01", false}, {"2025/01/06", false},
    };
    for (const auto& [text, valid] : cases) {
        const auto date = util::parse_iso_date(text);
        EXPECT_EQ(date.has_value(), valid) << text;
        if (date) {
            EXPECT_EQ(util::format_iso_date(*date), text);
        }
    }
}

TEST(Date, DayArithmeticStopsAtTheCalendarEdges) {
    EXPECT_EQ(util::add_days(util::make_date(2025, 1, 6), 7), util::make_date(2025, 1, 13));
    EXPECT_EQ(util::add_days(util::make_date(2025, 3, 1), -1), util::make_date(2025, 2, 28));
    EXPECT_FALSE(util::add_days(util::max_date(), 1));
    EXPECT_FALSE(util::add_days(util::min_date(), -1));
    EXPECT_FALSE(util::add_days(util::make_date(2025, 1, 1), INT64_MAX));
    EXPECT_EQ(util::days_between(util::make_date(2025, 1, 6), util::make_date(2025, 1, 20)), 14);
    EXPECT_EQ(util::format_date(util::make_date(2025, 3, 4), "%B %Y %A"), "March 2025 Tuesday");
}

TEST(Date, YearsAreWrittenWithFourDigitsEverywhere) {
    const util::Date early = util::make_date(999, 3, 4);
    EXPECT_EQ(util::format_iso_date(early), "0999-03-04");
    EXPECT_EQ(util::format_date(early, "%Y-%m-%d"), "0999-03-04");
    EXPECT_EQ(util::format_date(early, "%Y%m%d %B %Y"), "09990304 March 0999");
    EXPECT_EQ(util::format_date(early, "100%% %%Y"), "100% %Y");
    EXPECT_EQ(util::format_date(util::make_date(-44, 3, 15), "%Y-%m-%d"), "-0044-03-15");
}

TEST(Text, ShortestDecimalAndTrim) {
    EXPECT_EQ(util::shortest_decimal(12.5), "12.5");
    EXPECT_EQ(util::shortest_decimal(10.0), "10");
    EXPECT_EQ(util::shortest_decimal(0.4), "0.4");
    EXPECT_EQ(util::shortest_decimal(6600.0 / 1000), "6.6");
    EXPECT_EQ(util::trim("  a b \t\n"), "a b");
    EXPECT_EQ(util::trim(" \t "), "");
    EXPECT_EQ(util::trim("\u00A0\u2007a\u00A0b\u202F\u3000"), "a\u00A0b");
}

}  // namespace

namespace {

TEST(Date, YearMonthDayTextAcceptsShortMonthsAndDaysButNoImpossibleDay) {
    const std::pair<const char*, std::optional<util::Date>> cases[] = {
        {"2025-04-12", util::make_date(2025, 4, 12)},
        {" 2025-4-5 ", util::make_date(2025, 4, 5)},
        {"+2025-04-12", util::make_date(2025, 4, 12)},
        {"2024-02-29", util::make_date(2024, 2, 29)},
        {"2025-13-01", {}},
        {"2025-02-29", {}},
        {"2025-04-123", {}},
        {"2025-04", {}},
        {"", {}},
        {"-", {}},
        {"2025--04-12", {}},
        {"2025-04-12x", {}},
        {"01.06.2025", {}},
        {"123456-01-01", {}},
    };
    for (const auto& [text, date] : cases) EXPECT_EQ(util::parse_year_month_day(text), date) << text;
}

}  // namespace

namespace {

TEST(ShortText, NumbersArePaddedToTheirLeastDigitsAndCutAtTheCapacity) {
    const std::tuple<std::uint64_t, std::size_t, const char*> cases[] = {
        {0, 1, "0"},   {7, 1, "7"},   {7, 2, "07"},
        {10, 1, "10"}, {99, 2, "99"}, {100, 2, "100"},
        {7, 3, "007"}, {0, 0, "0"},   {18446744073709551615u, 1, "18446744073709551615"},
    };
    for (const auto& [value, digits, text] : cases)
        EXPECT_EQ(util::ShortText().append_number(value, digits).view(), text) << value << " " << digits;

    util::ShortText full;
    full.append("12345678901234567890123");  // one place left
    EXPECT_EQ(full.append_number(45, 2).view(), "123456789012345678901234");
}

}  // namespace

/*
 * Checks the helpers that pick a number, a heart rate or a time out of a message's named fields,
 * and the conversions from fractional metres and seconds to whole ones. The readers answer nullopt
 * when no usable value is found, whereas the conversions turn a missing value into zero. Tables of
 * cases cover wrong value types, repeated names and values outside the target range.
 */
#include "fit_activity/field_readers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using fit_activity::Field;
using fit_activity::OtherValue;
using fit_activity::Timestamp;
using fit_activity::kDistanceFields;
using namespace std::chrono;

TEST(FirstFloatField, PrefersTheFirstNameAndFallsBackOnlyWhenItHoldsNoNumber) {
    const double inf = std::numeric_limits<double>::infinity();
    // The order of the names decides, not the order of the fields: in the first case
    // enhanced_total_distance stands first in the message, yet total_distance wins. Negative
    // numbers pass through here; only the conversions turn them into zero.
    const struct {
        const char* name;
        std::vector<Field> fields;
        std::optional<double> expected;
    } cases[] = {
        {"first name", {{"enhanced_total_distance", 7.0}, {"total_distance", 10024.6}}, 10024.6},
        {"first of repeated fields", {{"total_distance", std::uint64_t{5}}, {"total_distance", 6.0}}, 5.0},
        {"integers count", {{"total_distance", std::int64_t{-3}}}, -3.0},
        {"second name when the first is missing", {{"enhanced_total_distance", std::uint64_t{42}}}, 42.0},
        {"second name when the first is no number",
         {{"total_distance", OtherValue{}}, {"enhanced_total_distance", 9.5}},
         9.5},
        {"a text is no number", {{"total_distance", std::string("10 km")}, {"enhanced_total_distance", 1.0}}, 1.0},
        {"a time stamp is no number", {{"total_distance", Timestamp{5}}}, std::nullopt},
        // A first value that is a number but not finite ends the search.
        {"not finite", {{"total_distance", inf}, {"enhanced_total_distance", 3.0}}, std::nullopt},
        {"second not finite", {{"enhanced_total_distance", std::nan("")}}, std::nullopt},
        {"neither", {{"avg_heart_rate", 3.0}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fit_activity::first_float_field(c.fields, kDistanceFields), c.expected);
    }
}

TEST(HeartRateField, RoundsHalvesAwayAndClampsButRefusesNegativesAndNonNumbers) {
    // 5e9 exceeds the largest 32-bit value, 4294967295, and is clamped to it, as is infinity.
    // Negative zero is not below zero, so it counts as 0 and is not refused.
    const struct {
        fit_activity::FieldValue value;
        std::optional<std::uint32_t> expected;
    } cases[] = {
        {142.5, 143u},
        {142.4, 142u},
        {std::uint64_t{150}, 150u},
        {-1.0, std::nullopt},
        {std::int64_t{-5}, std::nullopt},
        {-0.0, 0u},
        {5e9, 4294967295u},
        {std::numeric_limits<double>::infinity(), 4294967295u},
        {std::nan(""), std::nullopt},
        {std::string("142"), std::nullopt},
        {OtherValue{}, std::nullopt},
    };
    for (const auto& c : cases) {
        // The other heart rate comes first, so a lookup that ignored the name would return 190.
        const fit_activity::Message message{"session", {{"max_heart_rate", 190.0}, {"avg_heart_rate", c.value}}};
        EXPECT_EQ(fit_activity::heart_rate_field(message, "avg_heart_rate"), c.expected);
    }
    EXPECT_EQ(fit_activity::heart_rate_field({"session", {}}, "avg_heart_rate"), std::nullopt);
}

TEST(TimeField, CountsFromTheUnixEpochAndReadsNothingElse) {
    // 1052000000 s after 1989-12-31 is 2023-05-02 22:13:20 UTC.
    const sys_seconds utc = sys_days{2023y / May / 2} + 22h + 13min + 20s;
    // The number alone is not enough: the same 1052000000 stored as a plain integer is refused.
    // The largest 64-bit count cannot be moved to the Unix epoch, which lies 631065600 s earlier,
    // without overflowing, so it gives no time.
    const struct {
        const char* name;
        std::vector<Field> fields;
        std::optional<sys_seconds> expected;
    } cases[] = {
        {"the named field, not the first", {{"timestamp", Timestamp{1}}, {"start_time", Timestamp{1052000000}}}, utc},
        {"a named field that is no time stamp", {{"start_time", std::uint64_t{1052000000}}}, std::nullopt},
        {"no such field", {{"timestamp", Timestamp{1052000000}}}, std::nullopt},
        {"beyond the clock's range",
         {{"start_time", Timestamp{std::numeric_limits<std::int64_t>::max()}}},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fit_activity::time_field(c.fields, "start_time"), c.expected);
    }
}

TEST(UnitConversions, RoundHalvesAwayCountNegativesAsZeroAndSaturate) {
    EXPECT_EQ(fit_activity::to_metres(10024.6), 10025u);
    // Rounding halves to even would give 1000 here, and 2 for the 2.5 s below.
    EXPECT_EQ(fit_activity::to_metres(1000.5), 1001u);
    EXPECT_EQ(fit_activity::to_metres(-4.0), 0u);
    EXPECT_EQ(fit_activity::to_metres(std::nullopt), 0u);
    // 1e30 is far above the 64-bit maximum of about 1.8e19, where a plain cast would be undefined.
    EXPECT_EQ(fit_activity::to_metres(1e30), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(fit_activity::to_seconds(3133.4), util::Duration::from_seconds(3133));
    EXPECT_EQ(fit_activity::to_seconds(2.5), util::Duration::from_seconds(3));
    EXPECT_EQ(fit_activity::to_seconds(-1.0), util::Duration::zero());
    EXPECT_EQ(fit_activity::to_seconds(std::nullopt), util::Duration::zero());
    // Far beyond what the duration type holds: clamped, not wrapped.
    EXPECT_EQ(fit_activity::to_seconds(1e300), util::Duration::from_seconds(util::Duration::max().whole_seconds()));
}

}  // namespace

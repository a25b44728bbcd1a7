/*
 * Checks the one-line label that names an activity in a selection and the clock text inside it.
 * Whole strings are compared, so separators and padding count as much as the numbers.
 */
#include "fit_activity/selection_label.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

fit_activity::FitActivitySummary summary(std::uint64_t metres, std::int64_t seconds) {
    fit_activity::FitActivitySummary s;
    s.distance = metres;
    s.duration = util::Duration::from_seconds(seconds);
    return s;
}

TEST(FitSelectionLabel, NumbersFromOneWithDayDistanceAndTime) {
    // Index 2 prints as 3, 10024 m shortens to 10.02 km, and 3133 s is 52 * 60 + 13.
    EXPECT_EQ(fit_activity::fit_selection_label(2, summary(10024, 3133), 2025y / May / 14),
              "3: 2025-05-14 / 10.02 km / 52:13");
    EXPECT_EQ(fit_activity::fit_selection_label(0, summary(5000, 1500), std::nullopt), "1: No date / 5.00 km / 25:00");
    // 42.195 km is expected as 42.20, so the distance is rounded, not cut.
    EXPECT_EQ(fit_activity::fit_selection_label(9, summary(42195, 3 * 3600 + 25), std::nullopt),
              "10: No date / 42.20 km / 03:00:25");
}

TEST(ActivityTimeText, MinutesBelowAnHourHoursFromOneHourSignDropped) {
    // Time is cut, not rounded: 59.9 s stays 00:59. Hours may grow past two digits.
    const struct {
        util::Duration duration;
        const char* text;
    } cases[] = {
        {util::Duration::from_seconds(0), "00:00"},        {util::Duration::from_seconds(3599), "59:59"},
        {util::Duration::from_seconds(3600), "01:00:00"},  {util::Duration::from_seconds(360000), "100:00:00"},
        {util::Duration::from_seconds_f64(59.9), "00:59"}, {util::Duration::from_seconds(-75), "01:15"},
        {util::Duration::from_seconds_f64(-0.5), "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(fit_activity::activity_time_text(c.duration), c.text);
}

}  // namespace

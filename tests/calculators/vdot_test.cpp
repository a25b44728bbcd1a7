/*
 * Checks the VDOT calculator from its formulas up to the texts it shows. The lower tests compare
 * predicted race times with a published table, invert a performance and verify training paces
 * through the oxygen cost. The upper ones feed typed text to the outcome functions, which give
 * nothing for blank input, an error with a message for input they refuse, or a result. That result
 * then goes through vdot_result_texts to become display cells.
 */
#include "calculators/vdot.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "calculators/duration_text.h"

namespace {

using calculators::VdotDistance;

// Reads mm:ss and hh:mm:ss alike by multiplying the total by 60 before adding the next part:
// 1:03:46 goes 1, 63, 3826. The parts must be numbers, since std::stoll throws otherwise.
std::int64_t seconds_of(const std::string& clock) {
    std::int64_t total = 0;
    std::size_t start = 0;
    while (start <= clock.size()) {
        const auto colon = clock.find(':', start);
        // For the last part colon is npos, and the resulting huge length is cut off by substr at
        // the end of the string.
        total = total * 60 + std::stoll(clock.substr(start, colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return total;
}

struct PublishedTime {
    float vdot;
    VdotDistance distance;
    const char* time;
};

// Equivalent race times from the VDOT table of Daniels' Running Formula.
// Rows for VDOT 30, 40 and 50 (mile, 5 km, 10 km, half marathon, marathon)
// as quoted from the book's table in "Dissecting Daniels - Part 4: Fitness
// Benchmarks" (r/artc, 2017); 1500 m, 3000 m and 15 km of VDOT 30 and the
// whole VDOT 55 row as transcribed from the same table in the public gists
// anartzdev/f8dc089091d7da98ca31c3a7caa91d04 and ayn/2916d0dcd5d8a1d79a10094f5a6cc78e.
//
// The printed table was not produced by the formulas alone: it departs from
// them by up to about 0.2 % (VDOT 30 marathon: formula 4:49:49, table
// 4:49:17), so the comparison allows 0.2 % or one second, whichever is more.
constexpr PublishedTime kPublished[] = {
    {30, VdotDistance::M1500, "8:30"},
    {30, VdotDistance::Mile, "9:11"},
    {30, VdotDistance::M3000, "17:56"},
    {30, VdotDistance::K5, "30:40"},
    {30, VdotDistance::K10, "1:03:46"},
    {30, VdotDistance::K15, "1:38:14"},
    {30, VdotDistance::HalfMarathon, "2:21:04"},
    {30, VdotDistance::Marathon, "4:49:17"},
    {40, VdotDistance::Mile, "7:07"},
    {40, VdotDistance::K5, "24:08"},
    {40, VdotDistance::K10, "50:03"},
    {40, VdotDistance::HalfMarathon, "1:50:59"},
    {40, VdotDistance::Marathon, "3:49:45"},
    {50, VdotDistance::Mile, "5:50"},
    {50, VdotDistance::K5, "19:57"},
    {50, VdotDistance::K10, "41:21"},
    {50, VdotDistance::HalfMarathon, "1:31:35"},
    {50, VdotDistance::Marathon, "3:10:49"},
    {55, VdotDistance::M1500, "4:57"},
    {55, VdotDistance::Mile, "5:21"},
    {55, VdotDistance::M3000, "10:37"},
    {55, VdotDistance::K5, "18:22"},
    {55, VdotDistance::K10, "38:06"},
    {55, VdotDistance::K15, "58:33"},
    {55, VdotDistance::HalfMarathon, "1:24:18"},
    {55, VdotDistance::Marathon, "2:56:01"},
};

TEST(VdotRaceTime, AgreesWithThePublishedTable) {
    for (const PublishedTime& row : kPublished) {
        // The distance is dereferenced unchecked, which holds as long as the table lists fixed
        // distances and not Custom.
        const auto predicted = calculators::vdot_race_time(*calculators::vdot_distance_metres(row.distance), row.vdot);
        ASSERT_TRUE(predicted) << row.vdot << " " << model::display_text(row.distance);
        const std::int64_t published = seconds_of(row.time);
        // The one-second floor matters below 500 s: 4:57 is 297 s, where 0.2 % would allow just
        // 0.6 s. For 4:49:17, or 17357 s, the allowance is about 35 s.
        const double allowed = std::max(1.0, 0.002 * static_cast<double>(published));
        EXPECT_LE(std::abs(predicted->whole_seconds() - published), allowed)
            << "VDOT " << row.vdot << " " << model::display_text(row.distance) << ": predicted "
            << calculators::format_duration(*predicted) << ", published " << row.time;
    }
}

TEST(VdotRaceTime, InvertsTheVdotOfAPerformance) {
    // 5 km in 20:00 gives VDOT 49.8; that VDOT predicts 20:00 again.
    const double vdot = calculators::vdot_of_performance(5000, 20);
    EXPECT_NEAR(vdot, 49.806, 0.001);
    const auto time = calculators::vdot_race_time(5000, static_cast<float>(vdot));
    ASSERT_TRUE(time);
    // One second of slack covers the narrowing of the VDOT to float and the cut to whole seconds.
    EXPECT_LE(std::abs(time->whole_seconds() - 1200), 1);
}

TEST(VdotRaceTime, RefusesImpossibleInputs) {
    EXPECT_FALSE(calculators::vdot_race_time(5000, 0));
    EXPECT_FALSE(calculators::vdot_race_time(5000, -40));
    EXPECT_FALSE(calculators::vdot_race_time(0, 50));
    EXPECT_FALSE(calculators::vdot_race_time(std::nanf(""), 50));
    EXPECT_FALSE(calculators::vdot_race_time(5000, std::nanf("")));
    // Faster than half a minute, slower than a day.
    EXPECT_FALSE(calculators::vdot_race_time(42195, 700000));
    EXPECT_FALSE(calculators::vdot_race_time(42195, 1.0f));
    // Sits just inside the one-day limit that 1.0 exceeds, so the pair pins down where slow
    // marathons start to be refused.
    EXPECT_TRUE(calculators::vdot_race_time(42195, 1.04f));
}

TEST(VdotTrainingPaces, FollowTheFractionsOfVdot) {
    const auto paces = calculators::vdot_training_paces(50);
    ASSERT_TRUE(paces);
    // The velocity at each fraction is the root of the oxygen-cost curve:
    // its pace must give back that oxygen cost.
    const auto oxygen_at = [](util::Duration pace) {
        // Turns seconds per km into metres per minute, the unit of the cost curve: 240 s per km is
        // 60000 / 240 = 250 m/min.
        return calculators::vdot_oxygen_cost(60000.0 / pace.whole_seconds());
    };
    // The tolerance leaves room for paces in whole seconds. Near 4:00 /km, half a second already
    // moves the speed by about 0.5 m/min and so shifts the oxygen cost.
    EXPECT_NEAR(oxygen_at(paces->easy_slow), 0.59 * 50, 0.15);
    EXPECT_NEAR(oxygen_at(paces->easy_fast), 0.74 * 50, 0.15);
    EXPECT_NEAR(oxygen_at(paces->threshold), 0.88 * 50, 0.15);
    EXPECT_NEAR(oxygen_at(paces->interval), 0.975 * 50, 0.15);
    EXPECT_EQ(paces->repetition, paces->interval - util::Duration::from_seconds(15));
    // Marathon pace is the predicted marathon over 42.195 km.
    const auto marathon = calculators::vdot_race_time(42195, 50);
    EXPECT_EQ(paces->marathon.whole_seconds(), std::lround(marathon->whole_seconds() / 42.195f));
    // A longer duration per km is a slower pace, so the paces must fall from easy to interval.
    EXPECT_GT(paces->easy_slow, paces->easy_fast);
    EXPECT_GT(paces->easy_fast, paces->marathon);
    EXPECT_GT(paces->marathon, paces->threshold);
    EXPECT_GT(paces->threshold, paces->interval);
}

// The refused values 1.0 and 700000 are those for which the marathon prediction fails as well;
// marathon pace comes from that prediction, so there is no set of paces without it.
TEST(VdotTrainingPaces, AbsentOutsideTheMarathonRange) {
    EXPECT_FALSE(calculators::vdot_training_paces(0));
    EXPECT_FALSE(calculators::vdot_training_paces(1.0f));
    EXPECT_FALSE(calculators::vdot_training_paces(700000));
    EXPECT_TRUE(calculators::vdot_training_paces(10));
}

// Gives an empty string both for blank input and for a success, so it can confirm a message but
// not tell those two apart. Tests that expect either one check the outcome directly.
std::string error_of(const calculators::VdotOutcome& outcome) { return outcome && !*outcome ? outcome->message() : ""; }

TEST(VdotOutcome, KnownVdotTexts) {
    EXPECT_FALSE(calculators::vdot_outcome_from_known_vdot("   "));
    // The text inf is a number to the C and C++ parsers, so it has to be caught by the range and
    // not by the parsing.
    for (const char* text : {"9.9", "100.1", "abc", "-50", "inf"})
        EXPECT_EQ(error_of(calculators::vdot_outcome_from_known_vdot(text)), "Enter a VDOT between 10 and 100.")
            << text;
    // Both ends of the range are accepted, as are surrounding spaces and a decimal comma.
    for (const char* text : {"10", "100", " 49,5 "}) {
        const auto outcome = calculators::vdot_outcome_from_known_vdot(text);
        ASSERT_TRUE(outcome && *outcome) << text;
        EXPECT_FALSE((*outcome)->warning);
    }
}

// Blank fields come first and give no outcome at all, so a half-filled form shows no error. Next
// the distance is checked, then the time format, then the range. With distance x and time bad, the
// distance message therefore wins.
TEST(VdotOutcome, RaceResultRefusalsInTheirOrder) {
    using calculators::vdot_outcome_from_race_result;
    EXPECT_FALSE(vdot_outcome_from_race_result(VdotDistance::K5, "", " "));
    EXPECT_FALSE(vdot_outcome_from_race_result(VdotDistance::Custom, " ", "20:00"));
    EXPECT_EQ(error_of(vdot_outcome_from_race_result(VdotDistance::Custom, "0", "20:00")),
              "Enter the distance in meters.");
    EXPECT_EQ(error_of(vdot_outcome_from_race_result(VdotDistance::Custom, "x", "bad")),
              "Enter the distance in meters.");
    EXPECT_EQ(error_of(vdot_outcome_from_race_result(VdotDistance::K5, "", "20")),
              "Enter the time as hh:mm:ss or mm:ss.");
    // A 5 km in 2 minutes and a marathon in 20 hours lie outside 10 to 100.
    EXPECT_EQ(error_of(vdot_outcome_from_race_result(VdotDistance::K5, "", "2:00")),
              "This result lies outside the range the VDOT tables cover.");
    EXPECT_EQ(error_of(vdot_outcome_from_race_result(VdotDistance::Marathon, "", "20:00:00")),
              "This result lies outside the range the VDOT tables cover.");
}

TEST(VdotOutcome, RaceResultGivesVdotPacesAndEquivalentTimes) {
    // The metres text is not a number, which shows that it is left unread for a named distance.
    const auto outcome = calculators::vdot_outcome_from_race_result(VdotDistance::K5, "ignored", "20:00");
    ASSERT_TRUE(outcome && *outcome);
    const calculators::VdotResult& result = **outcome;
    EXPECT_NEAR(result.vdot, 49.806, 0.001);
    EXPECT_FALSE(result.warning);
    ASSERT_TRUE(result.paces);
    const auto texts = calculators::vdot_result_texts(result);
    EXPECT_EQ(texts.vdot, "49.8");
    EXPECT_EQ(texts.race_times[3], "20:00");    // the 5 km row reproduces the race
    // Eight characters mean hh:mm:ss; a time under an hour, such as 20:00, has five.
    EXPECT_EQ(texts.race_times[7].size(), 8u);  // the marathon takes hours
    ASSERT_TRUE(texts.paces);
    EXPECT_EQ((*texts.paces)[0], calculators::format_duration(result.paces->easy_slow) + " - " +
                                     calculators::format_duration(result.paces->easy_fast));
}

TEST(VdotOutcome, DistancesOutsideTheTablesWarn) {
    const char* warning =
        "VDOT is based on races between 1500 m and the marathon; results for other distances are less reliable.";
    const auto short_race = calculators::vdot_outcome_from_race_result(VdotDistance::Custom, "800", "2:30");
    ASSERT_TRUE(short_race && *short_race);
    EXPECT_EQ((*short_race)->warning, warning);
    const auto long_race = calculators::vdot_outcome_from_race_result(VdotDistance::Custom, "50000", "4:00:00");
    ASSERT_TRUE(long_race && *long_race);
    EXPECT_EQ((*long_race)->warning, warning);
    // The limits themselves belong to the covered range, so exactly 1500 m and 42195 m give no
    // warning.
    const std::pair<const char*, const char*> edges[] = {{"1500", "5:00"}, {"42195", "3:30:00"}};
    for (const auto& [metres, time] : edges) {
        const auto edge = calculators::vdot_outcome_from_race_result(VdotDistance::Custom, metres, time);
        ASSERT_TRUE(edge && *edge) << metres;
        EXPECT_FALSE((*edge)->warning) << metres;
    }
}

TEST(VdotOutcome, MissingTimesAndPacesLeaveCellsEmpty) {
    // Built by hand without paces, to reach texts for a partly filled result without going through
    // the calculator.
    calculators::VdotResult result;
    result.vdot = 12;
    result.race_times[7] = std::nullopt;
    const auto texts = calculators::vdot_result_texts(result);
    EXPECT_EQ(texts.race_times[7], "");
    EXPECT_FALSE(texts.paces);
    EXPECT_EQ(texts.vdot, "12.0");
}

}  // namespace

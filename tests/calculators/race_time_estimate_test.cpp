/*
 * Checks the estimates of race times over five distances from times already known. Typed rows of
 * time and pace become known race times, and the model's factors, keyed by source and target
 * distance, turn these into estimates that are averaged per target. The tests cover both steps
 * alone and then together as display texts.
 */
#include "calculators/race_time_estimate.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

namespace {

using calculators::RaceDistance;
using calculators::RaceTimeInput;

using Rows = std::array<RaceTimeInput, calculators::kRaceDistanceCount>;

util::Duration minutes(std::int64_t m) { return util::Duration::from_minutes(m); }

TEST(RaceTimeEstimate, AveragesEveryEstimateOfADistance) {
    model::RunPaceModel pace_model;
    pace_model.run_pace_estimate_factors = {{"5k-10k", 2.1f}, {"10k-10k", 1.0f}, {"5k-HM", 4.6f}};
    const std::array<calculators::KnownRaceTime, 2> known{
        {{RaceDistance::K5, minutes(20)}, {RaceDistance::K10, minutes(43)}}};
    const auto estimates = calculators::estimate_race_times(known, pace_model);
    // 10 km: (1200 x 2.1 = 2520 and 2580) / 2; half marathon: 1200 x 4.6.
    EXPECT_EQ(estimates, (std::map<RaceDistance, util::Duration>{
                             {RaceDistance::K10, util::Duration::from_seconds(2550)},
                             {RaceDistance::HalfMarathon, util::Duration::from_seconds(5520)}}));
    // A known time is not its own estimate: without a factor such as 10k-10k, even a distance that
    // was raced stays out of the result.
    EXPECT_TRUE(calculators::estimate_race_times(known, model::RunPaceModel{}).empty());
}

TEST(RaceTimeEstimate, SaturatesInsteadOfOverflowing) {
    model::RunPaceModel pace_model;
    // The factors are close to the largest float. 10000 s x 3e38 is far beyond any 64-bit count of
    // seconds, and two such estimates also put the averaging under strain.
    pace_model.run_pace_estimate_factors = {{"FM-FM", 3e38f}, {"1k-FM", 3e38f}};
    const std::array<calculators::KnownRaceTime, 2> known{
        {{RaceDistance::FullMarathon, util::Duration::from_seconds(10000)},
         {RaceDistance::K1, util::Duration::from_seconds(200)}}};
    const auto estimates = calculators::estimate_race_times(known, pace_model);
    ASSERT_EQ(estimates.size(), 1u);
    EXPECT_GT(estimates.at(RaceDistance::FullMarathon), util::Duration::from_seconds(1'000'000'000'000));
}

TEST(RaceTimeEstimate, DefaultModelGivesTheKnownTimeEverywhere) {
    Rows rows{};
    rows[1].time = "20:00";
    const auto texts = calculators::race_time_estimate_texts(rows, model::RunPaceModel::defaults());
    EXPECT_EQ(texts.times, (std::array<std::string, 5>{"20:00", "20:00", "20:00", "20:00", "20:00"}));
    // The paces are 1200 s over the distance, rounded to whole seconds: 1200 / 21.0975 = 56.9
    // gives 00:57.
    EXPECT_EQ(texts.paces, (std::array<std::string, 5>{"20:00", "04:00", "02:00", "00:57", "00:28"}));
}

TEST(RaceTimeEstimate, TimeWinsOverPaceAndPacesScaleByDistance) {
    Rows rows{};
    rows[0] = {"", "4:00"};       // 1 km at 4:00/km
    rows[2] = {"45:00", "3:00"};  // the time counts, not the pace
    rows[3] = {" ", "5:00"};      // 21.0975 km at 5:00/km: 6329.25 s
    const auto known = calculators::known_race_times(rows);
    // Blank rows are skipped, so positions in the result differ from row numbers. A time of just a
    // space counts as blank, which lets the pace in rows[3] be used.
    ASSERT_EQ(known.size(), 3u);
    EXPECT_EQ(known[0], (calculators::KnownRaceTime{RaceDistance::K1, util::Duration::from_seconds(240)}));
    EXPECT_EQ(known[1], (calculators::KnownRaceTime{RaceDistance::K10, minutes(45)}));
    EXPECT_EQ(known[2], (calculators::KnownRaceTime{RaceDistance::HalfMarathon, util::Duration::from_seconds(6329)}));
}

}  // namespace

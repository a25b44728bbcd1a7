/*
 * Checks the estimate of lactate thresholds from race results under two models. The Riegel model
 * predicts the distance covered in one hour, with an exponent that is either configured or fitted,
 * and the critical speed model fits a line of distance over time. Both give LT2 first and take LT1
 * as a percentage of it, with notes for the reader. The tests recompute the expected speeds by
 * hand and then go through the inputs that must end in a message instead of a number.
 */
#include "calculators/lactate_performances.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using calculators::PerformanceModel;
using calculators::PerformanceParameters;
using calculators::RacePerformance;

// Fractional seconds are allowed so that a case can use a time below one second.
RacePerformance result(double seconds, float metres) { return {util::Duration::from_seconds_f64(seconds), metres}; }

PerformanceParameters with_model(PerformanceModel model) {
    PerformanceParameters parameters;
    parameters.model = model;
    return parameters;
}

TEST(Performances, OneResultUsesTheConfiguredExponent) {
    const std::vector<RacePerformance> results = {result(2400, 10000)};
    const auto thresholds = calculators::estimate_thresholds_from_performances(results, PerformanceParameters{});
    ASSERT_TRUE(thresholds) << thresholds.message();
    // Riegel's formula says time grows with distance to the power of the exponent. Solved for
    // distance, one hour gives 10000 * (3600 / 2400)^(1 / 1.06), about 14660 m, here written with
    // logarithms.
    const double one_hour = std::exp(std::log(10000.0) + (std::log(3600.0) - std::log(2400.0)) / 1.06);
    ASSERT_TRUE(thresholds->lt2 && thresholds->lt1);
    EXPECT_NEAR(thresholds->lt2->speed, one_hour / 3600, 1e-5);
    // LT1 defaults to 88 percent of LT2: about 4.072 m/s for LT2 and 3.583 m/s for LT1.
    EXPECT_NEAR(thresholds->lt1->speed, 0.88 * one_hour / 3600, 1e-5);
    // Race results carry no heart rate, so neither threshold may show one.
    EXPECT_FALSE(thresholds->lt1->heart_rate);
    EXPECT_FALSE(thresholds->lt2->heart_rate);
    EXPECT_EQ(thresholds->notes,
              (std::vector<std::string>{"Riegel exponent 1.060 (default)", "Predicted one-hour distance: 14660 m"}));
}

TEST(Performances, SeveralDistancesFitTheExponent) {
    // 5 km in 20:00 and 10 km in 41:40: exponent ln(2500 / 1200) / ln 2.
    const std::vector<RacePerformance> results = {result(1200, 5000), result(2500, 10000)};
    const auto thresholds = calculators::estimate_thresholds_from_performances(results, PerformanceParameters{});
    ASSERT_TRUE(thresholds) << thresholds.message();
    // The time grows by 2500 / 1200 while the distance doubles, which gives 0.7340 / 0.6931 =
    // 1.059. This replaces the configured exponent.
    const double exponent = std::log(2500.0 / 1200.0) / std::log(2.0);
    EXPECT_EQ(thresholds->notes.at(0), "Riegel exponent 1.059 fitted from 2 results");
    // Two points fix the fitted line exactly, so starting from the 5 km result would give the same
    // one-hour distance of about 14.1 km.
    const double one_hour = 10000 * std::pow(3600.0 / 2500.0, 1 / exponent);
    EXPECT_NEAR(thresholds->lt2->speed, one_hour / 3600, 1e-4);
}

TEST(Performances, CriticalSpeedIsTheSlopeOfDistanceOverTime) {
    const std::vector<RacePerformance> results = {result(180, 1200), result(720, 4000)};
    auto parameters = with_model(PerformanceModel::CriticalSpeed);
    parameters.lt2_percent_of_critical_speed = 90;
    parameters.lt1_percent_of_lt2 = 80;
    const auto thresholds = calculators::estimate_thresholds_from_performances(results, parameters);
    ASSERT_TRUE(thresholds) << thresholds.message();
    // 2800 m more in 540 s more is 5.185 m/s, or 18.67 km/h. D' is the distance left at time zero:
    // 1200 - 180 * 5.185 = 267 m.
    const double critical_speed = 2800.0 / 540.0;
    EXPECT_NEAR(thresholds->lt2->speed, 0.9 * critical_speed, 1e-5);
    // The percentages stack: LT1 is 80 percent of LT2, which is itself 90 percent of the critical
    // speed.
    EXPECT_NEAR(thresholds->lt1->speed, 0.8 * 0.9 * critical_speed, 1e-5);
    EXPECT_EQ(thresholds->notes, std::vector<std::string>{"Critical speed: 18.67 km/h, D': 267 m"});
}

TEST(Performances, NegativeDPrimeIsWarnedAbout) {
    const std::vector<RacePerformance> results = {result(300, 1000), result(1200, 5000)};
    const auto thresholds =
        calculators::estimate_thresholds_from_performances(results, with_model(PerformanceModel::CriticalSpeed));
    // A negative D' still gives thresholds. The slope is 4000 / 900 = 4.444 m/s, so D' is 1000 -
    // 300 * 4.444 = -333 m, and only a note warns about it.
    ASSERT_TRUE(thresholds);
    EXPECT_EQ(thresholds->notes,
              (std::vector<std::string>{"Critical speed: 16.00 km/h, D': -333 m",
                                        "Warning: D' is negative. Use efforts between about 3 and 20 minutes."}));
}

struct Refusal {
    const char* what;
    std::vector<RacePerformance> results;
    PerformanceParameters parameters;
    const char* message;
};

TEST(Performances, RefusalsNeverGiveANumber) {
    auto exponent_one = PerformanceParameters{};
    exponent_one.riegel_exponent = 1.0f;
    auto exponent_nan = PerformanceParameters{};
    // NaN makes every ordered comparison false, so a check that asks whether the exponent is at
    // most 1 would let it through.
    exponent_nan.riegel_exponent = std::nanf("");
    const auto critical = with_model(PerformanceModel::CriticalSpeed);
    auto lt1_far_above = PerformanceParameters{};
    // Together with the result of 3e38 m in one second this puts only LT1 out of range: LT2 is
    // about 1.9e38 m/s and fits a float, while ten times that does not.
    lt1_far_above.lt1_percent_of_lt2 = 1000;
    // Two results over the same distance leave the exponent without a slope, so the configured one
    // is used and its own check applies. Going from 5 km in 1200 s to 10 km in 1100 s gives
    // ln(1100 / 1200) / ln 2 = -0.126. For critical speed, equal durations leave no spread in time
    // to divide by, and a shorter distance in a longer time gives a negative slope.
    const Refusal cases[] = {
        {"no results", {}, {}, "Enter at least one result."},
        {"zero distance", {result(600, 0)}, {}, "Distances and times must be greater than zero."},
        {"distance not a number", {result(600, std::nanf(""))}, {}, "Distances and times must be greater than zero."},
        {"time under a second", {result(0.5, 100)}, {}, "Distances and times must be greater than zero."},
        {"longer race run faster",
         {result(1200, 5000), result(1100, 10000)},
         {},
         "The results imply a Riegel exponent of -0.126; longer distances should be slower. Check the entries."},
        {"exponent of one with one distance",
         {result(1200, 5000), result(1210, 5000)},
         exponent_one,
         "The Riegel exponent must be greater than 1."},
        {"exponent not a number", {result(1200, 5000)}, exponent_nan, "The Riegel exponent must be greater than 1."},
        {"critical speed from one result",
         {result(1200, 5000)},
         critical,
         "Critical speed needs at least 2 results with different durations."},
        {"critical speed from equal durations",
         {result(1200, 5000), result(1200, 5200)},
         critical,
         "Critical speed needs at least 2 results with different durations."},
        {"critical speed falling",
         {result(300, 1500), result(1200, 1000)},
         critical,
         "The results do not give a positive critical speed. Check the entries."},
        {"threshold beyond any float",
         {result(1, 3e38f)},
         lt1_far_above,
         "The results lie outside the range the models cover. Check the entries."},
    };
    for (const Refusal& c : cases) {
        const auto thresholds = calculators::estimate_thresholds_from_performances(c.results, c.parameters);
        ASSERT_FALSE(thresholds) << c.what;
        EXPECT_EQ(thresholds.message(), c.message) << c.what;
    }
}

}  // namespace

/*
 * Checks the estimate of LT1 and LT2 from the stages of a step test, and the cubic fit that the
 * Dmax method builds on. Failure has two levels: unusable stages fail the whole result, while a
 * criterion that finds no crossing fails only its own threshold. The tests feed small lactate
 * curves at evenly spaced speeds, so that expected speeds can be worked out by hand, and compare
 * exact messages for the rest. Notes, entry order and heart rates are checked on the same kind of
 * data.
 */
#include "calculators/lactate_step_test.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculators/cubic_fit.h"

namespace {

using calculators::LactateSample;
using calculators::LactateThresholdMethod;
using calculators::LactateThresholds;

constexpr auto kFixed = LactateThresholdMethod::FixedConcentration;
constexpr auto kDelta = LactateThresholdMethod::BaselineDelta;
constexpr auto kDmax = LactateThresholdMethod::ModifiedDmax;

// Stages at 2, 3, 4, 5 ... m/s with the given lactates.
std::vector<LactateSample> stages(std::vector<float> lactates, std::vector<float> heart_rates = {}) {
    std::vector<LactateSample> samples;
    // The index sets the speed, so four lactates stand for 2, 3, 4 and 5 m/s, and an expected
    // speed of 4.75 lies three quarters of the way between the last two.
    for (std::size_t i = 0; i < lactates.size(); ++i) {
        LactateSample sample;
        sample.speed = 2.0f + static_cast<float>(i);
        sample.lactate = lactates[i];
        // A list of heart rates shorter than the lactates leaves the later stages without one,
        // which the test of incomplete heart rates relies on.
        if (i < heart_rates.size()) sample.heart_rate = heart_rates[i];
        samples.push_back(sample);
    }
    return samples;
}

// Success becomes an empty string, so a comparison with a real message fails if the threshold was
// found after all.
std::string message_of(const util::Result<calculators::ThresholdPoint>& point) { return point ? "" : point.message(); }

struct WholeFailure {
    const char* what;
    std::vector<LactateSample> samples;
    const char* message;
};

TEST(StepTest, DegenerateTestsFailAsAWhole) {
    // Copies the speed but keeps the lactate, which would make the curve jump at one speed and the
    // interpolation divide by zero.
    auto duplicate = stages({1, 2, 3});
    duplicate[1].speed = duplicate[0].speed;
    // 12 km/h, 12 km/h and 13 km/h, listed out of order.
    std::vector<LactateSample> twelve_twice = {
        {std::nullopt, 13 / 3.6f, 3}, {std::nullopt, 12 / 3.6f, 1}, {std::nullopt, 12 / 3.6f, 2}};
    // NaN equals nothing, itself included, so a plain test for equal neighbours would not catch
    // it.
    auto not_a_number = stages({1, 2, 3});
    not_a_number[2].speed = std::nanf("");
    // The two speeds next to 0.5 m/s differ by one float step, about 6e-8, and still count as the
    // same pace. A check for exact equality would accept them and leave a nearly vertical line
    // between the stages.
    const WholeFailure cases[] = {
        {"no stages", {}, "Enter at least 3 stages."},
        {"two stages", stages({1, 2}), "Enter at least 3 stages."},
        {"duplicate speed", duplicate, "Every stage needs a different pace."},
        {"duplicate speed out of order", twelve_twice, "Every stage needs a different pace."},
        {"speeds within float precision",
         {{std::nullopt, 0.5f, 1}, {std::nullopt, std::nextafter(0.5f, 1.0f), 2}, {std::nullopt, 4.0f, 3}},
         "Every stage needs a different pace."},
        {"speed not a number", not_a_number, "Every stage needs a different pace."},
        {"negative lactate", stages({1, -0.5f, 3}), "Lactate values cannot be negative."},
        {"lactate not a number", stages({1, std::nanf(""), 3}), "Lactate values cannot be negative."},
    };
    for (const WholeFailure& c : cases) {
        // Both criteria are ordinary here, so a failure can come only from the stages.
        const auto result = calculators::estimate_thresholds_from_step_test(c.samples, kFixed, kFixed, 2, 4);
        ASSERT_FALSE(result) << c.what;
        EXPECT_EQ(result.message(), c.message) << c.what;
    }
}

struct ThresholdCase {
    const char* what;
    std::vector<float> lactates;
    LactateThresholdMethod method;
    float parameter;
    double expected_speed;  // NaN when the threshold must fail
    const char* message;
};

TEST(StepTest, ThresholdMethods) {
    // Marks the rows in which the threshold has to fail; the message is compared only for those.
    const double nan = std::nan("");
    // The baseline is the lowest lactate, not the first: with 1.2, 1.0, 2.0, 4.0 and a delta of
    // 0.5 the target is 1.5, reached at 3.5 m/s. On the curve that dips, 2.0 is crossed upwards
    // twice, and the faster crossing counts: 4 + (2.0 - 1.8) / (3.0 - 1.8) = 4.167. Dmax starts
    // its line at the stage before the first rise of more than 0.4, so the cubic starts at 3 m/s,
    // since its first rise is only 0.25.
    const ThresholdCase cases[] = {
        {"fixed between the last two stages", {1.0f, 1.5f, 2.5f, 4.5f}, kFixed, 4.0f, 4.75, ""},
        {"fixed exactly at a stage", {1.0f, 1.5f, 2.5f, 4.5f}, kFixed, 2.5f, 4.0, ""},
        {"fixed below the slowest stage",
         {1.0f, 1.5f, 2.5f, 4.5f},
         kFixed,
         0.8f,
         nan,
         "Lactate is already at 0.8 mmol/L in the slowest stage. Add slower stages."},
        {"fixed above the fastest stage",
         {1.0f, 1.5f, 2.5f, 4.5f},
         kFixed,
         5.0f,
         nan,
         "Lactate never reaches 5.0 mmol/L. Add faster stages."},
        {"baseline plus delta", {1.2f, 1.0f, 2.0f, 4.0f}, kDelta, 0.5f, 3.5, ""},
        {"fastest crossing of a curve that dips", {1.0f, 2.5f, 1.8f, 3.0f}, kFixed, 2.0f, 4.0 + 0.2 / 1.2, ""},
        {"falling curve",
         {4.0f, 3.0f, 2.0f, 1.0f},
         kFixed,
         2.5f,
         nan,
         "The lactate curve does not rise through 2.5 mmol/L."},
        {"flat curve",
         {2.0f, 2.0f, 2.0f, 2.0f},
         kFixed,
         2.0f,
         nan,
         "Lactate is already at 2.0 mmol/L in the slowest stage. Add slower stages."},
        {"flat curve, delta",
         {2.0f, 2.0f, 2.0f, 2.0f},
         kDelta,
         0.5f,
         nan,
         "Lactate never reaches 2.5 mmol/L. Add faster stages."},
        // Exactly the cubic 1 + (s - 2)^3 / 4: the line from the stage at
        // 3 m/s to the last one has slope 3.25, which the curve's slope
        // 3 (s - 2)^2 / 4 matches at s = 2 + sqrt(13 / 3).
        {"Dmax of an exact cubic", {1.0f, 1.25f, 3.0f, 7.75f}, kDmax, 0, 2 + std::sqrt(13.0 / 3), ""},
        {"Dmax with three stages", {1.0f, 2.0f, 4.0f}, kDmax, 0, nan, "Modified Dmax needs at least 4 stages."},
        {"Dmax of a curve without a clear rise",
         {1.0f, 1.3f, 1.6f, 1.9f, 2.2f},
         kDmax,
         0,
         nan,
         "Lactate never rises by more than 0.4 mmol/L between stages."},
        {"Dmax of a flat curve",
         {2.0f, 2.0f, 2.0f, 2.0f},
         kDmax,
         0,
         nan,
         "Lactate never rises by more than 0.4 mmol/L between stages."},
        {"Dmax of a curve that flattens",
         {1.0f, 2.0f, 2.6f, 2.9f},
         kDmax,
         0,
         nan,
         "The lactate curve does not bend upwards; Dmax is undefined."},
        {"Dmax of a falling curve",
         {4.0f, 3.0f, 2.0f, 1.0f},
         kDmax,
         0,
         nan,
         "Lactate never rises by more than 0.4 mmol/L between stages."},
    };
    for (const ThresholdCase& c : cases) {
        const auto result =
            calculators::estimate_thresholds_from_step_test(stages(c.lactates), kFixed, c.method, 2, c.parameter);
        // The result as a whole must succeed even in rows where LT2 fails, because the stages
        // themselves are usable.
        ASSERT_TRUE(result) << c.what << ": " << result.message();
        // LT1 always asks for 2 mmol/L, which some of these curves never rise through, such as the
        // flat one at 2.0. It may therefore fail, but if it is there it must be a finite speed.
        if (result->lt1) {
            EXPECT_TRUE(std::isfinite(result->lt1->speed)) << c.what;
        }
        // NaN needs isnan, as a comparison with the marker would be false every time.
        if (std::isnan(c.expected_speed)) {
            EXPECT_EQ(message_of(result->lt2), c.message) << c.what;
        } else {
            ASSERT_TRUE(result->lt2) << c.what << ": " << result->lt2.message();
            // The tolerance is wider than in the other tests because the Dmax rows depend on a
            // fitted cubic and not on one interpolation.
            EXPECT_NEAR(result->lt2->speed, c.expected_speed, 1e-3) << c.what;
        }
    }
}

TEST(StepTest, OneFailingThresholdLeavesTheOtherShown) {
    const auto result =
        calculators::estimate_thresholds_from_step_test(stages({1.0f, 2.0f, 4.0f}), kFixed, kDmax, 3, 0);
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->lt1);
    // 3 mmol/L is halfway between 2.0 at 3 m/s and 4.0 at 4 m/s.
    EXPECT_NEAR(result->lt1->speed, 3.5, 1e-6);
    EXPECT_EQ(message_of(result->lt2), "Modified Dmax needs at least 4 stages.");
}

TEST(StepTest, NotesBaselineAndWarnsWhenLt1IsNotSlower) {
    const auto samples = stages({1.04f, 1.5f, 2.5f, 4.5f});
    const auto ordered = calculators::estimate_thresholds_from_step_test(samples, kFixed, kFixed, 2, 4);
    ASSERT_TRUE(ordered);
    // The baseline of 1.04 is shown with one decimal, hence 1.0.
    EXPECT_EQ(ordered->notes, std::vector<std::string>{"Baseline (lowest) lactate: 1.0 mmol/L"});

    // Swapping the values puts LT1 at 4.75 m/s and LT2 at 3.5 m/s. Both are still returned, and
    // the wrong order only adds a note.
    const auto swapped = calculators::estimate_thresholds_from_step_test(samples, kFixed, kFixed, 4, 2);
    ASSERT_TRUE(swapped);
    EXPECT_EQ(swapped->notes, (std::vector<std::string>{"Baseline (lowest) lactate: 1.0 mmol/L",
                                                        "Warning: LT1 is not slower than LT2. Check the criteria."}));
}

TEST(StepTest, StagesMayComeInAnyOrder) {
    auto samples = stages({1.0f, 1.5f, 2.5f, 4.5f}, {120, 140, 160, 180});
    // The two swaps reverse the list but move whole samples, so each speed keeps its lactate and
    // heart rate and the answer must not change.
    std::swap(samples[0], samples[3]);
    std::swap(samples[1], samples[2]);
    const auto result = calculators::estimate_thresholds_from_step_test(samples, kFixed, kFixed, 2, 4);
    ASSERT_TRUE(result && result->lt1 && result->lt2);
    EXPECT_NEAR(result->lt1->speed, 3.5, 1e-6);
    EXPECT_NEAR(result->lt2->speed, 4.75, 1e-6);
    // LT2 lies three quarters of the way from 160 to 180 bpm: 160 + 0.75 * 20 = 175.
    EXPECT_NEAR(*result->lt2->heart_rate, 175, 1e-4);
}

TEST(StepTest, HeartRatesOnlyWhenEveryStageHasOne) {
    const auto all = stages({1.0f, 1.5f, 2.5f, 4.5f}, {120, 140, 160, 180});
    EXPECT_EQ(calculators::heart_rate_at_speed(all, 3.5f), 150.0f);
    // The slowest stage itself is within range, but speeds outside the tested ones give nothing,
    // since heart rates are not extrapolated.
    EXPECT_EQ(calculators::heart_rate_at_speed(all, 2.0f), 120.0f);
    EXPECT_FALSE(calculators::heart_rate_at_speed(all, 1.9f));
    EXPECT_FALSE(calculators::heart_rate_at_speed(all, 5.1f));

    // Only the fastest stage lacks a heart rate. LT1 at 3.5 m/s lies between two stages that have
    // one and still gets none, so a single gap switches heart rates off for both thresholds.
    const auto one_missing = stages({1.0f, 1.5f, 2.5f, 4.5f}, {120, 140, 160});
    const auto result = calculators::estimate_thresholds_from_step_test(one_missing, kFixed, kFixed, 2, 4);
    ASSERT_TRUE(result && result->lt1 && result->lt2);
    EXPECT_FALSE(result->lt1->heart_rate);
    EXPECT_FALSE(result->lt2->heart_rate);
}

TEST(CubicFit, ReproducesACubicAndRefusesDegeneratePoints) {
    std::vector<calculators::CurvePoint> points;
    // Five points that lie on one cubic must give back that cubic, although four would already fix
    // it.
    for (double x : {1.0, 2.0, 3.5, 4.0, 6.0}) points.push_back({x, 2 - x + 0.5 * x * x - 0.25 * x * x * x});
    const auto cubic = calculators::fit_cubic(points);
    ASSERT_TRUE(cubic);
    // Neither value is among the fitted points, so this checks the polynomial between them: at x =
    // 5 it is 2 - 5 + 12.5 - 31.25 = -21.75.
    for (double x : {1.5, 5.0}) EXPECT_NEAR(cubic->at(x), 2 - x + 0.5 * x * x - 0.25 * x * x * x, 1e-9);

    const std::vector<calculators::CurvePoint> same_x = {{3, 1}, {3, 2}, {3, 3}, {3, 4}};
    EXPECT_FALSE(calculators::fit_cubic(same_x));
    // Four points are not enough when two share an x: a cubic needs four different x values.
    const std::vector<calculators::CurvePoint> three_x = {{1, 1}, {2, 2}, {3, 5}, {3, 4}};
    EXPECT_FALSE(calculators::fit_cubic(three_x));
    EXPECT_FALSE(calculators::fit_cubic({}));
}

}  // namespace

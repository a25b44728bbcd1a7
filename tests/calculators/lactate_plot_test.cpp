/*
 * Checks the data behind the step test chart: stage points, threshold marks and the fitted curve.
 * Typed rows go through the same estimate that the results use, and the plot is built from the
 * rows, the two methods and that outcome. Stages are plotted from the rows themselves, so they
 * stay visible when the estimate fails, while marks need a threshold that succeeded.
 */
#include "calculators/lactate_plot.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "calculators/duration_text.h"

namespace {

using calculators::LactateStepInput;
using calculators::LactateThresholdMethod;
using Method = LactateThresholdMethod;

// Out of order, with a blank row and a half-typed one.
const std::vector<LactateStepInput> kStages = {{"5:00", "1.5", ""}, {"6:00", "1.0", ""}, {"", "", ""},
                                               {"3:20", "6.5", ""}, {"4:00", "2.5", ""}, {"3:45", "", ""}};
// Lactate rises from stage to stage and one step exceeds 0.4 mmol/L, so these rows suit the fixed,
// baseline and Dmax methods alike.
const std::vector<LactateStepInput> kFullStages = {{"6:00", "1.0", ""}, {"5:00", "1.2", ""}, {"4:30", "1.6", ""},
                                                   {"4:00", "2.5", ""}, {"3:40", "4.2", ""}, {"3:20", "7.0", ""}};

// Turns a pace in seconds per kilometre into the unit of the x axis: 360 gives 10 km/h and 200
// gives 18 km/h.
double kmh(double seconds_per_km) { return 1000.0 / seconds_per_km * calculators::kMetresPerSecondToKmh; }

// The methods are passed twice, to the estimate and to the plot, and must agree, because the plot
// decides from them whether a curve belongs in it.
calculators::LactatePlot plot_of(const std::vector<LactateStepInput>& rows, Method lt1, const char* lt1_value,
                                 Method lt2, const char* lt2_value) {
    const auto outcome = calculators::lactate_outcome_from_step_test(rows, {lt1, lt1_value}, {lt2, lt2_value});
    return calculators::lactate_step_test_plot(rows, lt1, lt2, outcome);
}

TEST(LactatePlot, stagesThatReadAreShownInOrderOfSpeedInKmh) {
    const auto plot = plot_of(kStages, Method::FixedConcentration, "2.0", Method::FixedConcentration, "4.0");
    // Six rows give four points: the blank row and the one without a lactate are left out, and the
    // rest are sorted from slow to fast.
    ASSERT_EQ(plot.stages.size(), 4u);
    const double paces[] = {360, 300, 240, 200};
    const double lactates[] = {1.0, 1.5, 2.5, 6.5};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(plot.stages[i].x, kmh(paces[i]), 1e-4);
        EXPECT_NEAR(plot.stages[i].y, lactates[i], 1e-6);
    }
    // The half-typed stage makes the estimate an error, so nothing is marked.
    EXPECT_FALSE(plot.lt1);
    EXPECT_FALSE(plot.lt2);
    EXPECT_TRUE(plot.curve.empty());
}

TEST(LactatePlot, fixedConcentrationMarksSitOnTheStraightLinesAtTheirConcentration) {
    const auto plot = plot_of(kFullStages, Method::FixedConcentration, "2.0", Method::BaselineDelta, "3.0");
    // Neither method uses the cubic fit, so there is no curve to draw.
    EXPECT_TRUE(plot.curve.empty());
    ASSERT_TRUE(plot.lt1 && plot.lt2);
    EXPECT_NEAR(plot.lt1->at.y, 2.0, 1e-5);
    EXPECT_NEAR(plot.lt2->at.y, 4.0, 1e-5);  // baseline 1.0 plus 3.0
    // 2.0 lies 4/9 of the way from the 4:30 stage to the 4:00 one.
    EXPECT_NEAR(plot.lt1->at.x, kmh(270) + (kmh(240) - kmh(270)) * 0.4 / 0.9, 1e-3);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix of
    // the label.
    EXPECT_EQ(plot.lt1->label.rfind("LT1 ", 0), 0u);
    EXPECT_TRUE(plot.lt1->label.ends_with("/km"));
}

TEST(LactatePlot, dmaxDrawsTheFittedCurveAndMarksItOnIt) {
    const auto plot = plot_of(kFullStages, Method::FixedConcentration, "2.0", Method::ModifiedDmax, "");
    ASSERT_EQ(plot.curve.size(), calculators::kLactateCurveSamples);
    // The curve spans the tested speeds only, from the slowest stage at 10 km/h to the fastest at
    // 18 km/h.
    EXPECT_NEAR(plot.curve.front().x, kmh(360), 1e-4);
    EXPECT_NEAR(plot.curve.back().x, kmh(200), 1e-4);
    ASSERT_TRUE(plot.lt2);
    // The mark lies on the curve between its neighbouring samples.
    const auto after =
        std::find_if(plot.curve.begin(), plot.curve.end(), [&](const auto& p) { return p.x >= plot.lt2->at.x; });
    // The checks below read the sample before and the sample at this position, so it may be
    // neither the first nor past the end.
    ASSERT_NE(after, plot.curve.begin());
    ASSERT_NE(after, plot.curve.end());
    // Between two close samples the curve should stay within their heights; the small margin
    // absorbs rounding.
    EXPECT_GE(plot.lt2->at.y, std::min((after - 1)->y, after->y) - 1e-6);
    EXPECT_LE(plot.lt2->at.y, std::max((after - 1)->y, after->y) + 1e-6);
}

TEST(LactatePlot, aFailedThresholdIsNotMarkedAndTooFewStagesFitNoCurve) {
    // 0.5 mmol/L lies below the lowest stage at 1.0, so LT1 fails alone and LT2 keeps its mark.
    auto plot = plot_of(kFullStages, Method::FixedConcentration, "0.5", Method::FixedConcentration, "4.0");
    EXPECT_FALSE(plot.lt1);
    EXPECT_TRUE(plot.lt2);

    // Three stages are enough for a fixed concentration but one too few for modified Dmax, so LT1
    // at 1.1 mmol/L is marked and LT2 is not.
    const std::vector<LactateStepInput> three(kFullStages.begin(), kFullStages.begin() + 3);
    plot = plot_of(three, Method::FixedConcentration, "1.1", Method::ModifiedDmax, "");
    EXPECT_TRUE(plot.curve.empty());
    EXPECT_TRUE(plot.lt1);
    EXPECT_FALSE(plot.lt2);

    // Without rows there is no outcome at all, and the plot must cope with that as well as with an
    // error.
    plot = plot_of({}, Method::ModifiedDmax, "", Method::ModifiedDmax, "");
    EXPECT_TRUE(plot.stages.empty() && plot.curve.empty() && !plot.lt1 && !plot.lt2);
}

}  // namespace

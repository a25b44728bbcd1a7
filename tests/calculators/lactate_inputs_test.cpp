/*
 * Checks the layer between typed text and the lactate calculations. Rows of pace, lactate and
 * heart rate, or of distance and time, are parsed and handed to an estimate, and the outcome has
 * three states: nothing to show, an error message, or thresholds. The tests cover which rows are
 * skipped, which message wins when several entries are bad, and the way back from numbers to text
 * for profile bests and threshold rows.
 */
#include "calculators/lactate_inputs.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using calculators::LactateCriterionInput;
using calculators::LactateStepInput;
using calculators::LactateThresholdMethod;
using calculators::PerformanceInput;

constexpr LactateCriterionInput kLt1{LactateThresholdMethod::FixedConcentration, "2.0"};
constexpr LactateCriterionInput kLt2{LactateThresholdMethod::FixedConcentration, "4.0"};

// Gives an empty string both for a success and for an outcome with nothing to show, so a test that
// needs to tell these apart has to check the outcome itself.
std::string error_of(const calculators::LactateOutcome& outcome) {
    return outcome && !*outcome ? outcome->message() : "";
}

// The blank third row must be skipped, and "1,5" must read as 1.5. The refusal cases replace
// single rows of this list by index.
const std::vector<LactateStepInput> kGoodStages = {
    {"6:00", "1.0", "130"}, {"5:00", "1,5", "145"}, {"", "", ""}, {"4:00", "2.5", "160"}, {"3:20", "4.5", "175"}};

TEST(LactateInputs, StepTestRowsBecomeStagesInMetresPerSecond) {
    const auto outcome = calculators::lactate_outcome_from_step_test(kGoodStages, kLt1, kLt2);
    // Two layers are tested here: the first is whether there is an outcome, the second whether it
    // is a success.
    ASSERT_TRUE(outcome && *outcome) << error_of(outcome);
    // 4 mmol/L lies three quarters from 4:00 (4.1667 m/s) to 3:20 (5 m/s).
    ASSERT_TRUE((*outcome)->lt2);
    EXPECT_NEAR((*outcome)->lt2->speed, 1000.0 / 240 + 0.75 * (5 - 1000.0 / 240), 1e-5);
    // The heart rate is interpolated with the same share as the speed: (4 - 2.5) / (4.5 - 2.5) =
    // 0.75, so 160 + 0.75 * (175 - 160) = 171.25.
    EXPECT_NEAR(*(*outcome)->lt2->heart_rate, 171.25, 1e-3);
}

struct StepRefusal {
    const char* what;
    std::vector<LactateStepInput> rows;
    LactateCriterionInput lt1;
    LactateCriterionInput lt2;
    const char* message;
};

TEST(LactateInputs, StepTestRefusalsNameTheRowOrValue) {
    // Copies the good rows and replaces one, so each case has a single cause. The index counts
    // from 0 while the messages count from 1: index 3 is reported as stage 4, with the blank row
    // at index 2 included in the numbering.
    const auto with_row = [](std::size_t index, LactateStepInput row) {
        auto rows = kGoodStages;
        rows[index] = std::move(row);
        return rows;
    };
    // Modified Dmax takes no value, so its text must not cause an error, even when it is no
    // number.
    const LactateCriterionInput dmax{LactateThresholdMethod::ModifiedDmax, "nonsense is ignored"};
    // The order of checks matters for the message. Rows are read before the criteria, so a bad
    // fifth row hides a bad LT1 value, and within a row the pace comes before the lactate. A
    // negative lactate parses as a number and is refused only by the estimate behind the parser.
    const StepRefusal cases[] = {
        {"pace without a colon", with_row(1, {"5", "1.5", ""}), kLt1, kLt2, "Stage 2: enter the pace as mm:ss."},
        {"pace of zero", with_row(0, {"0:00", "1.0", ""}), kLt1, kLt2, "Stage 1: enter the pace as mm:ss."},
        {"numbering counts blank rows", with_row(3, {"4:00", "", "160"}), kLt1, kLt2,
         "Stage 4: enter the lactate in mmol/L."},
        {"heart rate of zero", with_row(4, {"3:20", "4.5", "0"}), kLt1, kLt2, "Stage 5: enter the heart rate in bpm."},
        {"heart rate in words", with_row(4, {"3:20", "4.5", "high"}), kLt1, kLt2,
         "Stage 5: enter the heart rate in bpm."},
        {"first failing row wins",
         with_row(4, {"x", "", ""}),
         {LactateThresholdMethod::FixedConcentration, "bad"},
         kLt2,
         "Stage 5: enter the pace as mm:ss."},
        {"LT1 value missing",
         kGoodStages,
         {LactateThresholdMethod::FixedConcentration, " "},
         kLt2,
         "Enter a positive LT1 value in mmol/L."},
        {"LT2 value zero",
         kGoodStages,
         kLt1,
         {LactateThresholdMethod::BaselineDelta, "0"},
         "Enter a positive LT2 value in mmol/L."},
        {"one stage filled", {{"5:00", "2", ""}, {}, {}, {}, {}}, kLt1, kLt2, "Enter at least 3 stages."},
        {"negative lactate reaches the estimate", with_row(0, {"6:00", "-1", ""}), kLt1, dmax,
         "Lactate values cannot be negative."},
    };
    for (const StepRefusal& c : cases)
        EXPECT_EQ(error_of(calculators::lactate_outcome_from_step_test(c.rows, c.lt1, c.lt2)), c.message) << c.what;
}

TEST(LactateInputs, NothingToShowWhileEveryRowIsBlank) {
    // Spaces and tabs count as blank. The empty LT1 value below must not raise an error either,
    // since there are no stages yet to apply it to.
    const std::vector<LactateStepInput> stages(5, LactateStepInput{" ", "", "\t"});
    EXPECT_FALSE(
        calculators::lactate_outcome_from_step_test(stages, {LactateThresholdMethod::FixedConcentration, ""}, kLt2));
    const std::vector<PerformanceInput> results(2);
    // Even an unreadable exponent stays silent while no result has been entered.
    EXPECT_FALSE(calculators::lactate_outcome_from_results(results, {.riegel_exponent = "x"}));
}

TEST(LactateInputs, ResultRowsAndExponent) {
    // The blank row is skipped and the comma in the exponent is accepted. With a single result
    // there is nothing to fit, so the typed exponent is the one used.
    const std::vector<PerformanceInput> rows = {{"", ""}, {"10000", "40:00"}};
    const auto outcome = calculators::lactate_outcome_from_results(rows, {.riegel_exponent = "1,06"});
    ASSERT_TRUE(outcome && *outcome) << error_of(outcome);
    EXPECT_EQ((*outcome)->notes.at(0), "Riegel exponent 1.060 (default)");

    // A row with only one of its two fields filled is an error, not a blank row. Numbering counts
    // blank rows here too, so the bad distance in the second row is reported as result 2.
    const std::pair<std::vector<PerformanceInput>, const char*> refusals[] = {
        {{{"", "40:00"}}, "Result 1: enter the distance in meters."},
        {{{"", ""}, {"-5", "40:00"}}, "Result 2: enter the distance in meters."},
        {{{"10000", "40"}}, "Result 1: enter the time as hh:mm:ss or mm:ss."},
    };
    for (const auto& [result_rows, message] : refusals)
        EXPECT_EQ(error_of(calculators::lactate_outcome_from_results(result_rows, {.riegel_exponent = "1.06"})),
                  message);
    // The exponent is read whatever the model.
    EXPECT_EQ(error_of(calculators::lactate_outcome_from_results(
                  rows, {.riegel_exponent = "", .model = calculators::PerformanceModel::CriticalSpeed})),
              "Enter the Riegel exponent as a number, e.g. 1.06.");
}

TEST(LactateInputs, ProfileBestsBecomeResultRows) {
    model::User user;
    // 37 * 60 / 2 is 1110 s, which is 18:30; the integer division leaves no remainder.
    user.m_pb_5km = util::Duration::from_seconds(37 * 60 / 2);
    user.m_pb_half_marathon = util::Duration::from_seconds(4860);
    // A best that is not positive must give no row, so the full marathon is absent from the
    // expected list.
    user.m_pb_full_marathon = util::Duration::from_seconds(-5);
    const auto rows = calculators::performance_inputs_from_profile(user);
    ASSERT_TRUE(rows);
    // Hours appear only when needed: 1110 s is written as 18:30 and 4860 s as 01:21:00.
    EXPECT_EQ(*rows, (std::vector<PerformanceInput>{{"5000", "18:30"}, {"21097.5", "01:21:00"}}));

    // A profile without bests gives no value at all, which differs from an empty list of rows.
    EXPECT_FALSE(calculators::performance_inputs_from_profile(model::User{}));
}

TEST(LactateInputs, ThresholdRowTexts) {
    // 4 m/s is 1000 / 4 = 250 s per kilometre, so 04:10, and 4 * 3.6 = 14.40 km/h. The heart rate
    // of 152.4 is shown as a whole number.
    const auto texts = calculators::threshold_point_texts({4.0f, 152.4f});
    EXPECT_EQ(texts.pace, "04:10");
    EXPECT_EQ(texts.speed, "14.40");
    EXPECT_EQ(texts.heart_rate, "152");
    // A speed of zero has no finite pace, so the text stays empty.
    const auto without = calculators::threshold_point_texts({0.0f, std::nullopt});
    EXPECT_EQ(without.pace, "");
    EXPECT_EQ(without.heart_rate, "");
}

}  // namespace

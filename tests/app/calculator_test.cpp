#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "support/temp_dir.h"

using namespace testing_app;
using app::LtResultColumn;
using app::LtStageColumn;
using calculators::LactateThresholdMethod;
using ::testing::StartsWith;

namespace {

class Calculator : public ::testing::Test {
protected:
    support::TempDir folder;
    support::WorkingFolder inside{folder.path()};
    FakePlatform fake;
    app::App app = started_app(fake.make());

    const app::CalculatorState& calc() const { return app.calculator; }
    const app::LactateCalculator& lactate() const { return app.calculator.lactate; }
    std::string lactate_error() const {
        const auto& outcome = lactate().outcome;
        return outcome && !*outcome ? outcome->message() : "";
    }

    void type_stages(const std::vector<calculators::LactateStepInput>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i >= lactate().stages.size()) app.update(msg::CalculatorLtStageAdded{});
            app.update(msg::CalculatorLtStageChanged{i, LtStageColumn::Pace, rows[i].pace});
            app.update(msg::CalculatorLtStageChanged{i, LtStageColumn::Lactate, rows[i].lactate});
            app.update(msg::CalculatorLtStageChanged{i, LtStageColumn::HeartRate, rows[i].heart_rate});
        }
    }
};

TEST_F(Calculator, startsWithTheDocumentedInputs) {
    EXPECT_EQ(calc().tab, app::CalculatorTab::PaceVelocity);
    EXPECT_EQ(calc().converter.pace, "5:00");
    EXPECT_EQ(calc().converter.velocity, "12.00");
    EXPECT_EQ(calc().percentage.percentage, 100u);
    EXPECT_EQ(calc().percentage.result_pace, "5:00");
    EXPECT_EQ(lactate().stages.size(), 5u);
    EXPECT_EQ(lactate().results.size(), 2u);
    EXPECT_EQ(lactate().lt1_value, "2.0");
    EXPECT_EQ(lactate().lt2_value, "4.0");
    EXPECT_EQ(lactate().riegel_exponent, "1.06");
    EXPECT_EQ(lactate().lt1_percent_of_lt2, 88u);
    EXPECT_FALSE(lactate().outcome);
    EXPECT_EQ(calc().vdot.distance, calculators::VdotDistance::K5);
    EXPECT_FALSE(calc().vdot.outcome());
}

TEST_F(Calculator, paceAndVelocityFollowEachOtherOrSayWhatToCorrect) {
    const std::string bad_pace = app::kCalculatorPaceNotClock;
    const std::string bad_velocity = app::kCalculatorVelocityNotKmh;
    struct Case {
        bool pace_field;
        std::string typed;
        std::string pace, velocity;
        std::optional<std::string> error;
    };
    const Case cases[] = {
        {true, "4:00", "4:00", "15.00", {}},
        {true, "abc", "abc", "15.00", bad_pace},
        {true, "4.30", "4.30", "15.00", bad_pace},
        {true, "0:00", "0:00", "15.00", bad_pace},
        {true, "5", "5", "12.00", {}},
        {false, "12,5", "5", "12,5", bad_velocity},
        {false, "12.5", "04:48", "12.5", {}},
        {false, "0", "04:48", "0", bad_velocity},
        {false, "-5", "04:48", "-5", bad_velocity},
        {false, "1e30", "04:48", "1e30", bad_velocity},
        {true, "-5", "-5", "1e30", bad_pace},
        {true, "3:00", "3:00", "20.00", {}},
        {false, "99:99:99", "3:00", "99:99:99", bad_velocity},
        {true, std::string(5000, '9'), std::string(5000, '9'), "99:99:99", bad_pace},
    };
    for (const Case& c : cases) {
        if (c.pace_field)
            app.update(msg::CalculatorPaceChanged{c.typed});
        else
            app.update(msg::CalculatorVelocityChanged{c.typed});
        EXPECT_EQ(calc().converter.pace, c.pace) << c.typed;
        EXPECT_EQ(calc().converter.velocity, c.velocity) << c.typed;
        EXPECT_EQ(calc().converter.error(), c.error) << c.typed;
    }
}

TEST_F(Calculator, percentageResultRunsAtTheShareOfTheVelocity) {
    app.update(msg::CalculatorPercentageValueChanged{50});
    EXPECT_EQ(calc().percentage.result_pace, "10:00");
    EXPECT_EQ(calc().percentage.result_velocity, "6.00");
    app.update(msg::CalculatorPercentageVelocityChanged{"15"});
    EXPECT_EQ(calc().percentage.input.pace, "04:00");
    EXPECT_EQ(calc().percentage.result_pace, "08:00");
    app.update(msg::CalculatorPercentageValueChanged{0});
    EXPECT_EQ(calc().percentage.result_pace, "");
    EXPECT_EQ(calc().percentage.result_velocity, "");
    app.update(msg::CalculatorPercentageValueChanged{250});
    EXPECT_EQ(calc().percentage.percentage, 100u);
    app.update(msg::CalculatorPercentagePaceChanged{"3:00"});
    EXPECT_EQ(calc().percentage.result_pace, "03:00");
    EXPECT_EQ(calc().percentage.result_velocity, "20.00");

    // Text that does not read gives no result rather than one of 5:00.
    for (const char* typed : {"abc", "4.30"}) {
        app.update(msg::CalculatorPercentagePaceChanged{typed});
        EXPECT_EQ(calc().percentage.input.error(), app::kCalculatorPaceNotClock) << typed;
        EXPECT_EQ(calc().percentage.result_pace, "") << typed;
        EXPECT_EQ(calc().percentage.result_velocity, "") << typed;
    }
    app.update(msg::CalculatorPercentageVelocityChanged{"abc"});
    EXPECT_EQ(calc().percentage.input.error(), app::kCalculatorVelocityNotKmh);
    EXPECT_EQ(calc().percentage.result_pace, "");
    app.update(msg::CalculatorPercentageVelocityChanged{"20"});
    EXPECT_FALSE(calc().percentage.input.error());
    EXPECT_EQ(calc().percentage.result_pace, "03:00");
}

TEST_F(Calculator, raceTimesAreEstimatedFromTheModelFileReadEachTime) {
    app.update(msg::CalculatorRaceTimeChanged{1, "20:00"});
    EXPECT_FALSE(calc().race_times.model_error);  // no model file: the default model, silently
    EXPECT_EQ(calc().race_times.estimates.times[4], "20:00");
    EXPECT_EQ(calc().race_times.estimates.paces[0], "20:00");
    EXPECT_EQ(calc().race_times.estimates.paces[4], "00:28");

    std::filesystem::create_directory("config");
    support::write_text("config/model.json", "{not json");
    app.update(msg::CalculatorRacePaceChanged{9, "4:00"});  // beyond the rows: only refreshes
    ASSERT_TRUE(calc().race_times.model_error);
    EXPECT_THAT(*calc().race_times.model_error, StartsWith("Failed to load run pace model from config/model.json: "));
    EXPECT_EQ(calc().race_times.estimates.times[4], "20:00");
}

TEST_F(Calculator, lactateStepTestRecomputesOnEveryChange) {
    app.update(msg::CalculatorLtStageChanged{0, LtStageColumn::Pace, "6:00"});
    app.update(msg::CalculatorLtStageChanged{0, LtStageColumn::Lactate, "1.0"});
    EXPECT_EQ(lactate_error(), "Enter at least 3 stages.");
    EXPECT_EQ(lactate().plot.stages.size(), 1u);

    type_stages({{"6:00", "1.0", "130"},
                 {"5:00", "1.2", "142"},
                 {"4:30", "1.7", "151"},
                 {"4:00", "2.6", "163"},
                 {"3:40", "4.4", "172"},
                 {"3:20", "7.1", "181"}});
    ASSERT_TRUE(lactate().outcome && *lactate().outcome) << lactate_error();
    EXPECT_TRUE((*lactate().outcome)->lt1);
    EXPECT_TRUE((*lactate().outcome)->lt2->heart_rate);
    EXPECT_EQ(lactate().plot.stages.size(), 6u);
    EXPECT_TRUE(lactate().plot.lt1 && lactate().plot.lt2);

    app.update(msg::CalculatorLt2MethodChanged{LactateThresholdMethod::ModifiedDmax});
    EXPECT_EQ(lactate().plot.curve.size(), calculators::kLactateCurveSamples);
    app.update(msg::CalculatorLt1ValueChanged{"-5"});
    EXPECT_EQ(lactate_error(), "Enter a positive LT1 value in mmol/L.");
    EXPECT_FALSE(lactate().plot.lt1);
}

TEST_F(Calculator, aNewMethodBringsItsValue) {
    app.update(msg::CalculatorLt1ValueChanged{"2.4"});
    app.update(msg::CalculatorLt1MethodChanged{LactateThresholdMethod::BaselineDelta});
    EXPECT_EQ(lactate().lt1_value, "0.5");
    app.update(msg::CalculatorLt1MethodChanged{LactateThresholdMethod::FixedConcentration});
    EXPECT_EQ(lactate().lt1_value, "2.0");
    app.update(msg::CalculatorLt2MethodChanged{LactateThresholdMethod::BaselineDelta});
    EXPECT_EQ(lactate().lt2_value, "1.5");
    app.update(msg::CalculatorLt2MethodChanged{LactateThresholdMethod::ModifiedDmax});
    EXPECT_EQ(lactate().lt2_value, "4.0");
}

TEST_F(Calculator, rowsComeAndGoButTheLastOneStays) {
    app.update(msg::CalculatorLtStageAdded{});
    EXPECT_EQ(lactate().stages.size(), 6u);
    app.update(msg::CalculatorLtStageChanged{5, LtStageColumn::Pace, "4:00"});
    app.update(msg::CalculatorLtStageRemoved{0});
    EXPECT_EQ(lactate().stages.size(), 5u);
    EXPECT_EQ(lactate().stages[4].pace, "4:00");
    for (int i = 0; i < 10; ++i) app.update(msg::CalculatorLtStageRemoved{0});
    EXPECT_EQ(lactate().stages.size(), 1u);
    app.update(msg::CalculatorLtStageRemoved{7});
    app.update(msg::CalculatorLtStageChanged{7, LtStageColumn::Pace, "ignored"});
    EXPECT_EQ(lactate().stages.size(), 1u);

    app.update(msg::CalculatorLtResultRemoved{1});
    app.update(msg::CalculatorLtResultRemoved{0});
    EXPECT_EQ(lactate().results.size(), 1u);
    app.update(msg::CalculatorLtResultAdded{});
    EXPECT_EQ(lactate().results.size(), 2u);
}

TEST_F(Calculator, resultsUseTheProfileBestsAndLeaveThePlotEmpty) {
    type_stages({{"6:00", "1.0", ""}, {"5:00", "1.5", ""}, {"4:00", "3.0", ""}, {"3:20", "5.0", ""}});
    app.update(msg::CalculatorLtSourceChanged{app::LactateInputSource::Results});
    EXPECT_FALSE(lactate().outcome);
    EXPECT_TRUE(lactate().plot.stages.empty());

    app.update(msg::CalculatorLtUseProfileBests{});  // no profile: nothing changes
    EXPECT_EQ(lactate().results.size(), 2u);

    model::User user;
    user.m_pb_5km = util::Duration::from_minutes(20);
    user.m_pb_half_marathon = util::Duration::from_seconds(5400);
    app.athlete.user = user;
    app.update(msg::CalculatorLtUseProfileBests{});
    ASSERT_EQ(lactate().results.size(), 2u);
    EXPECT_EQ(lactate().results[0].distance, "5000");
    EXPECT_EQ(lactate().results[1].distance, "21097.5");
    EXPECT_EQ(lactate().results[1].time, "01:30:00");
    ASSERT_TRUE(lactate().outcome && *lactate().outcome) << lactate_error();

    app.update(msg::CalculatorLtModelChanged{calculators::PerformanceModel::CriticalSpeed});
    app.update(msg::CalculatorLt2PercentOfCsChanged{500});
    EXPECT_EQ(lactate().lt2_percent_of_critical_speed, 120u);
    app.update(msg::CalculatorLt1PercentOfLt2Changed{0});
    EXPECT_EQ(lactate().lt1_percent_of_lt2, 50u);
    app.update(msg::CalculatorLtRiegelExponentChanged{"1,5e"});
    EXPECT_EQ(lactate_error(), "Enter the Riegel exponent as a number, e.g. 1.06.");
}

TEST_F(Calculator, vdotFollowsItsInputsWhenAsked) {
    app.update(msg::CalculatorVdotTimeChanged{"20:00"});
    auto outcome = calc().vdot.outcome();
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_NEAR((*outcome)->vdot, 49.8, 0.05);

    app.update(msg::CalculatorVdotDistanceChanged{calculators::VdotDistance::Custom});
    app.update(msg::CalculatorVdotCustomDistanceChanged{"0"});
    outcome = calc().vdot.outcome();
    EXPECT_EQ(outcome->message(), "Enter the distance in meters.");

    app.update(msg::CalculatorVdotSourceChanged{app::VdotInputSource::KnownVdot});
    app.update(msg::CalculatorVdotValueChanged{"100.1"});
    EXPECT_EQ(calc().vdot.outcome()->message(), "Enter a VDOT between 10 and 100.");
}

TEST_F(Calculator, inputsOutliveTheWindowAndTheTabIsKept) {
    const auto window = app.update(msg::OpenCalculator{}).all<app::effect::OpenWindow>()[0]->window;
    app.update(msg::WindowOpened{app::WindowKind::Calculator, window});
    app.update(msg::CalculatorTabSelected{app::CalculatorTab::LactateThresholds});
    app.update(msg::CalculatorPaceChanged{"4:00"});
    app.update(msg::WindowCloseRequested{window});
    app.update(msg::WindowClosed{window});
    EXPECT_EQ(app.update(msg::OpenCalculator{}).all<app::effect::OpenWindow>().size(), 1u);
    EXPECT_EQ(calc().tab, app::CalculatorTab::LactateThresholds);
    EXPECT_EQ(calc().converter.pace, "4:00");
    EXPECT_FALSE(app.has_unsaved_changes());
}

}  // namespace

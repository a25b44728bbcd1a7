#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/calculator/calculator_choices.h"
#include "calculators/lactate_inputs.h"
#include "calculators/lactate_plot.h"
#include "calculators/race_time_estimate.h"
#include "calculators/vdot.h"
#include "model/user.h"

// The calculator window's inputs, exactly as typed, and the results that
// follow from them. They live as long as the program, whether the window is
// open or not, and are never saved.
namespace app {

// A pace and a velocity that follow each other: typing into one rewrites the
// other when the typed text converts, and otherwise says what to correct
// rather than converting some fallback.
struct PaceVelocityTexts {
    std::string pace = "5:00";
    std::string velocity = "12.00";
    enum class Field { Pace, Velocity };
    // The field typed last, when its text does not convert.
    std::optional<Field> unreadable;

    void pace_typed(std::string text);
    void velocity_typed(std::string text);
    // What to correct in `field`, if anything.
    std::optional<std::string> error_in(Field field) const;
    std::optional<std::string> error() const { return unreadable ? error_in(*unreadable) : std::nullopt; }
};

inline constexpr const char* kCalculatorPaceNotClock = "Enter the pace as mm:ss.";
inline constexpr const char* kCalculatorVelocityNotKmh = "Enter the velocity in km/h, such as 12.5.";

struct PercentageCalculator {
    PaceVelocityTexts input;
    std::uint32_t percentage = 100;  // 0 to 100
    // Empty while the input has an error: the tab shows the error instead.
    std::string result_pace = "5:00";
    std::string result_velocity = "12.00";

    void recompute_result();
};

struct RaceTimeCalculator {
    std::array<calculators::RaceTimeInput, calculators::kRaceDistanceCount> rows;
    calculators::RaceTimeEstimateTexts estimates;
    std::optional<std::string> model_error;

    // Reads the pace model file afresh, so edits to it apply at once.
    void recompute(const std::string& model_path);
};

struct LactateCalculator {
    // The number inputs' bounds.
    static constexpr std::uint32_t kLt2PercentOfCsMin = 50, kLt2PercentOfCsMax = 120;
    static constexpr std::uint32_t kLt1PercentOfLt2Min = 50, kLt1PercentOfLt2Max = 100;

    LactateInputSource source = LactateInputSource::StepTest;
    std::vector<calculators::LactateStepInput> stages = std::vector<calculators::LactateStepInput>(5);
    calculators::LactateThresholdMethod lt1_method = calculators::LactateThresholdMethod::FixedConcentration;
    std::string lt1_value = "2.0";
    calculators::LactateThresholdMethod lt2_method = calculators::LactateThresholdMethod::FixedConcentration;
    std::string lt2_value = "4.0";
    std::vector<calculators::PerformanceInput> results = std::vector<calculators::PerformanceInput>(2);
    calculators::PerformanceModel model = calculators::PerformanceModel::OneHourRiegel;
    std::string riegel_exponent = "1.06";
    std::uint32_t lt2_percent_of_critical_speed = 100;
    std::uint32_t lt1_percent_of_lt2 = 88;
    calculators::LactateOutcome outcome;
    // What the step-test plot draws; empty for race results.
    calculators::LactatePlot plot;

    void set_stage_text(std::size_t row, LtStageColumn column, std::string text);
    void set_result_text(std::size_t row, LtResultColumn column, std::string text);
    // Rows go only while another remains.
    void remove_stage(std::size_t row);
    void remove_result(std::size_t row);
    // A new method brings the value that suits it.
    void set_lt1_method(calculators::LactateThresholdMethod method);
    void set_lt2_method(calculators::LactateThresholdMethod method);
    // The profile's personal bests replace the result rows; a profile
    // without any keeps the rows.
    void fill_results_from_profile(const model::User& user);
    void recompute();
};

struct VdotCalculator {
    VdotInputSource source = VdotInputSource::RaceResult;
    calculators::VdotDistance distance = calculators::VdotDistance::K5;
    std::string custom_distance;
    std::string time;
    std::string vdot;

    // Cheap enough to work out on every drawing instead of keeping it.
    calculators::VdotOutcome outcome() const;
};

struct CalculatorState {
    CalculatorTab tab = CalculatorTab::PaceVelocity;
    PaceVelocityTexts converter;
    PercentageCalculator percentage;
    RaceTimeCalculator race_times;
    LactateCalculator lactate;
    VdotCalculator vdot;
};

}  // namespace app

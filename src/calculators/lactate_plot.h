#pragma once

// A step test as a chart of lactate against speed: what a coach reads the
// thresholds from, next to the numbers.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calculators/cubic_fit.h"
#include "calculators/lactate_inputs.h"

namespace calculators {

// x is the speed in km/h, y the lactate in mmol/L.
struct PlotMarker {
    CurvePoint at;
    std::string label;  // "LT1 04:32/km"

    bool operator==(const PlotMarker&) const = default;
};

struct LactatePlot {
    // Every stage that reads, in order of speed; rows still being typed are
    // left out rather than blanking the chart.
    std::vector<CurvePoint> stages;
    // The fitted cubic from the slowest to the fastest stage, when a
    // threshold method fits one; empty otherwise.
    std::vector<CurvePoint> curve;
    std::optional<PlotMarker> lt1;
    std::optional<PlotMarker> lt2;

    bool operator==(const LactatePlot&) const = default;
};

inline constexpr std::size_t kLactateCurveSamples = 96;

// The thresholds are taken from `outcome`, the estimate of the same rows and
// methods, and placed on the curve the method read them from.
LactatePlot lactate_step_test_plot(std::span<const LactateStepInput> rows, LactateThresholdMethod lt1_method,
                                   LactateThresholdMethod lt2_method, const LactateOutcome& outcome);

}  // namespace calculators

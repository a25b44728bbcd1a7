#include "calculators/lactate_plot.h"

#include <algorithm>

#include "calculators/duration_text.h"

namespace calculators {
namespace {

std::vector<LactateSample> readable_stages(std::span<const LactateStepInput> rows) {
    std::vector<LactateSample> samples;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (is_blank_stage(rows[i])) continue;
        if (auto sample = read_lactate_stage(rows[i], i + 1)) samples.push_back(*sample);
    }
    std::stable_sort(samples.begin(), samples.end(),
                     [](const LactateSample& a, const LactateSample& b) { return a.speed < b.speed; });
    return samples;
}

// The measured lactate at `speed`, joining the stages with straight lines
// as the fixed-concentration methods do.
double interpolated_lactate(std::span<const LactateSample> sorted, double speed) {
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        const LactateSample& slower = sorted[i];
        const LactateSample& faster = sorted[i + 1];
        if (speed < slower.speed || speed > faster.speed || !(faster.speed > slower.speed)) continue;
        return slower.lactate +
               (faster.lactate - slower.lactate) * (speed - slower.speed) / (faster.speed - slower.speed);
    }
    return sorted.empty() ? 0.0 : sorted.back().lactate;
}

std::optional<PlotMarker> marker(const char* name, const util::Result<ThresholdPoint>& threshold,
                                 LactateThresholdMethod method, std::span<const LactateSample> sorted,
                                 const std::optional<Cubic>& cubic) {
    if (!threshold || sorted.empty()) return std::nullopt;
    const double speed = threshold->speed;
    const double lactate = method == LactateThresholdMethod::ModifiedDmax && cubic
                               ? cubic->at(speed)
                               : interpolated_lactate(sorted, speed);
    std::string label = name;
    if (const auto pace = convert_speed_to_pace(threshold->speed)) label += " " + format_duration(*pace) + "/km";
    return PlotMarker{{speed * kMetresPerSecondToKmh, lactate}, std::move(label)};
}

}  // namespace

LactatePlot lactate_step_test_plot(std::span<const LactateStepInput> rows, LactateThresholdMethod lt1_method,
                                   LactateThresholdMethod lt2_method, const LactateOutcome& outcome) {
    LactatePlot plot;
    const std::vector<LactateSample> sorted = readable_stages(rows);
    for (const LactateSample& sample : sorted)
        plot.stages.push_back({sample.speed * kMetresPerSecondToKmh, sample.lactate});

    std::optional<Cubic> cubic;
    const bool fits_curve =
        lt1_method == LactateThresholdMethod::ModifiedDmax || lt2_method == LactateThresholdMethod::ModifiedDmax;
    if (fits_curve) {
        std::vector<CurvePoint> points;
        points.reserve(sorted.size());
        for (const LactateSample& sample : sorted) points.push_back({sample.speed, sample.lactate});
        cubic = fit_cubic(points);
    }
    if (cubic) {
        const double slowest = sorted.front().speed;
        const double step = (sorted.back().speed - slowest) / static_cast<double>(kLactateCurveSamples - 1);
        for (std::size_t i = 0; i < kLactateCurveSamples; ++i) {
            const double speed = slowest + step * static_cast<double>(i);
            plot.curve.push_back({speed * kMetresPerSecondToKmh, cubic->at(speed)});
        }
    }

    if (outcome && *outcome) {
        plot.lt1 = marker("LT1", (*outcome)->lt1, lt1_method, sorted, cubic);
        plot.lt2 = marker("LT2", (*outcome)->lt2, lt2_method, sorted, cubic);
    }
    return plot;
}

}  // namespace calculators

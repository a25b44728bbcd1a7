#include "calculators/lactate_step_test.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <vector>

#include <fmt/format.h>

#include "calculators/cubic_fit.h"

namespace calculators {
namespace {

constexpr std::size_t kMinimumStages = 3;
constexpr std::size_t kMinimumDmaxStages = 4;
// A rise between neighbouring stages larger than this marks the start of
// the Dmax line.
constexpr float kDmaxStartRise = 0.4f;
constexpr int kDmaxScanSteps = 2000;
constexpr double kDmaxSmallestBend = 1e-6;

// IEEE total order, so that sorting is well defined for any bits.
bool speed_less(const LactateSample& a, const LactateSample& b) {
    const auto key = [](float value) {
        auto bits = std::bit_cast<std::int32_t>(value);
        return bits ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 31) >> 1);
    };
    return key(a.speed) < key(b.speed);
}

util::Result<float> modified_dmax_speed(std::span<const LactateSample> sorted) {
    if (sorted.size() < kMinimumDmaxStages) return util::fail("Modified Dmax needs at least 4 stages.");
    std::size_t start = sorted.size();
    for (std::size_t k = 0; k + 1 < sorted.size(); ++k)
        if (sorted[k + 1].lactate - sorted[k].lactate > kDmaxStartRise) {
            start = k;
            break;
        }
    if (start == sorted.size()) return util::fail("Lactate never rises by more than 0.4 mmol/L between stages.");

    std::vector<CurvePoint> points;
    for (const LactateSample& sample : sorted) points.push_back({sample.speed, sample.lactate});
    const auto cubic = fit_cubic(points);
    if (!cubic) return util::fail("Could not fit the lactate curve.");

    const double start_speed = sorted[start].speed;
    const double start_lactate = sorted[start].lactate;
    const double end_speed = sorted.back().speed;
    const double end_lactate = sorted.back().lactate;
    const double slope = (end_lactate - start_lactate) / (end_speed - start_speed);
    // The vertical distance below the line is proportional to the
    // perpendicular one, so its largest value marks the Dmax point.
    double best_speed = start_speed;
    double best_distance = -HUGE_VAL;
    for (int j = 0; j <= kDmaxScanSteps; ++j) {
        const double speed = start_speed + j * (end_speed - start_speed) / kDmaxScanSteps;
        const double distance = start_lactate + slope * (speed - start_speed) - cubic->at(speed);
        if (distance > best_distance) {
            best_distance = distance;
            best_speed = speed;
        }
    }
    if (!(best_distance > kDmaxSmallestBend))
        return util::fail("The lactate curve does not bend upwards; Dmax is undefined.");
    return static_cast<float>(best_speed);
}

util::Result<ThresholdPoint> threshold_point(std::span<const LactateSample> sorted, LactateThresholdMethod method,
                                             float parameter, float baseline) {
    util::Result<float> speed = util::fail("");
    switch (method) {
        case LactateThresholdMethod::FixedConcentration: speed = speed_at_lactate(sorted, parameter); break;
        case LactateThresholdMethod::BaselineDelta: speed = speed_at_lactate(sorted, baseline + parameter); break;
        case LactateThresholdMethod::ModifiedDmax: speed = modified_dmax_speed(sorted); break;
    }
    if (!speed) return speed.error();
    return ThresholdPoint{*speed, heart_rate_at_speed(sorted, *speed)};
}

}  // namespace

util::Result<float> speed_at_lactate(std::span<const LactateSample> sorted, float lactate) {
    for (std::size_t i = sorted.size(); i-- > 1;) {
        const LactateSample& slower = sorted[i - 1];
        const LactateSample& faster = sorted[i];
        if (slower.lactate < lactate && lactate <= faster.lactate)
            return slower.speed +
                   (faster.speed - slower.speed) * (lactate - slower.lactate) / (faster.lactate - slower.lactate);
    }
    const auto at_least = [&](const LactateSample& sample) { return sample.lactate >= lactate; };
    if (std::all_of(sorted.begin(), sorted.end(), at_least))
        return util::fail(
            fmt::format("Lactate is already at {:.1f} mmol/L in the slowest stage. Add slower stages.", lactate));
    if (std::none_of(sorted.begin(), sorted.end(), at_least))
        return util::fail(fmt::format("Lactate never reaches {:.1f} mmol/L. Add faster stages.", lactate));
    return util::fail(fmt::format("The lactate curve does not rise through {:.1f} mmol/L.", lactate));
}

std::optional<float> heart_rate_at_speed(std::span<const LactateSample> sorted, float speed) {
    if (!std::all_of(sorted.begin(), sorted.end(), [](const LactateSample& s) { return s.heart_rate.has_value(); }))
        return std::nullopt;
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        const LactateSample& slower = sorted[i];
        const LactateSample& faster = sorted[i + 1];
        if (slower.speed <= speed && speed <= faster.speed)
            return *slower.heart_rate +
                   (*faster.heart_rate - *slower.heart_rate) * (speed - slower.speed) / (faster.speed - slower.speed);
    }
    return std::nullopt;
}

util::Result<LactateThresholds> estimate_thresholds_from_step_test(std::span<const LactateSample> samples,
                                                                   LactateThresholdMethod lt1_method,
                                                                   LactateThresholdMethod lt2_method,
                                                                   float lt1_parameter, float lt2_parameter) {
    if (samples.size() < kMinimumStages) return util::fail("Enter at least 3 stages.");
    std::vector<LactateSample> sorted(samples.begin(), samples.end());
    std::stable_sort(sorted.begin(), sorted.end(), speed_less);
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i)
        if (!(sorted[i + 1].speed - sorted[i].speed > FLT_EPSILON))
            return util::fail("Every stage needs a different pace.");
    if (std::any_of(sorted.begin(), sorted.end(), [](const LactateSample& s) { return !(s.lactate >= 0); }))
        return util::fail("Lactate values cannot be negative.");

    const float baseline = std::min_element(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
                               return a.lactate < b.lactate;
                           })->lactate;
    LactateThresholds result{.notes = {fmt::format("Baseline (lowest) lactate: {:.1f} mmol/L", baseline)},
                             .lt1 = threshold_point(sorted, lt1_method, lt1_parameter, baseline),
                             .lt2 = threshold_point(sorted, lt2_method, lt2_parameter, baseline)};
    if (result.lt1 && result.lt2 && !(result.lt1->speed < result.lt2->speed))
        result.notes.emplace_back("Warning: LT1 is not slower than LT2. Check the criteria.");
    return result;
}

}  // namespace calculators

#include "calculators/lactate_performances.h"

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace calculators {
namespace {

constexpr double kSmallestVariance = 1e-9;
constexpr double kLnOneHourSeconds = 8.1886891244442;

struct Regression {
    double mean_x = 0;
    double mean_y = 0;
    double variance_x = 0;
    double slope = 0;  // meaningful only when variance_x is positive
};

template <class X, class Y>
Regression regress(std::span<const RacePerformance> results, X&& x_of, Y&& y_of) {
    Regression r;
    const double n = static_cast<double>(results.size());
    for (const RacePerformance& result : results) {
        r.mean_x += x_of(result);
        r.mean_y += y_of(result);
    }
    r.mean_x /= n;
    r.mean_y /= n;
    double sxx = 0;
    double sxy = 0;
    for (const RacePerformance& result : results) {
        const double dx = x_of(result) - r.mean_x;
        sxx += dx * dx;
        sxy += dx * (y_of(result) - r.mean_y);
    }
    r.variance_x = sxx / n;
    r.slope = sxx > 0 ? sxy / sxx : 0;
    return r;
}

double seconds_of(const RacePerformance& result) { return result.time.as_seconds_f64(); }

// LT2 speed in m/s from critical speed: the slope of distance over time.
util::Result<double> critical_speed_lt2(std::span<const RacePerformance> results,
                                        const PerformanceParameters& parameters, std::vector<std::string>& notes) {
    const Regression fit =
        regress(results, seconds_of, [](const RacePerformance& r) { return static_cast<double>(r.distance); });
    if (results.size() < 2 || fit.variance_x < kSmallestVariance)
        return util::fail("Critical speed needs at least 2 results with different durations.");
    const double critical_speed = fit.slope;
    if (!(critical_speed > 0))
        return util::fail("The results do not give a positive critical speed. Check the entries.");
    const double d_prime = fit.mean_y - critical_speed * fit.mean_x;
    notes.push_back(fmt::format("Critical speed: {:.2f} km/h, D': {:.0f} m", critical_speed * 3.6, d_prime));
    if (d_prime < 0) notes.emplace_back("Warning: D' is negative. Use efforts between about 3 and 20 minutes.");
    return critical_speed * (parameters.lt2_percent_of_critical_speed / 100.0);
}

// LT2 speed in m/s from the distance a Riegel curve through the results
// predicts for one hour.
util::Result<double> one_hour_lt2(std::span<const RacePerformance> results, const PerformanceParameters& parameters,
                                  std::vector<std::string>& notes) {
    const Regression fit = regress(
        results, [](const RacePerformance& r) { return std::log(static_cast<double>(r.distance)); },
        [](const RacePerformance& r) { return std::log(seconds_of(r)); });
    double exponent = 0;
    if (fit.variance_x > kSmallestVariance) {
        exponent = fit.slope;
        if (!(exponent > 1))
            return util::fail(fmt::format(
                "The results imply a Riegel exponent of {:.3f}; longer distances should be slower. Check the entries.",
                exponent));
        notes.push_back(fmt::format("Riegel exponent {:.3f} fitted from {} results", exponent, results.size()));
    } else {
        exponent = parameters.riegel_exponent;
        if (!(exponent > 1)) return util::fail("The Riegel exponent must be greater than 1.");
        notes.push_back(fmt::format("Riegel exponent {:.3f} (default)", exponent));
    }
    const double one_hour_distance = std::exp(fit.mean_x + (kLnOneHourSeconds - fit.mean_y) / exponent);
    notes.push_back(fmt::format("Predicted one-hour distance: {:.0f} m", one_hour_distance));
    return one_hour_distance / 3600;
}

}  // namespace

util::Result<LactateThresholds> estimate_thresholds_from_performances(std::span<const RacePerformance> results,
                                                                      const PerformanceParameters& parameters) {
    if (results.empty()) return util::fail("Enter at least one result.");
    for (const RacePerformance& result : results)
        if (!(result.distance > 0) || result.time < util::Duration::from_seconds(1))
            return util::fail("Distances and times must be greater than zero.");

    std::vector<std::string> notes;
    const auto lt2 = parameters.model == PerformanceModel::CriticalSpeed
                         ? critical_speed_lt2(results, parameters, notes)
                         : one_hour_lt2(results, parameters, notes);
    if (!lt2) return lt2.error();
    const float lt2_speed = static_cast<float>(*lt2);
    const float lt1_speed = static_cast<float>(*lt2 * (parameters.lt1_percent_of_lt2 / 100.0));
    // Only absurd entries (distances near the float limit) get here; a
    // threshold of infinite speed would be shown as a pace of zero.
    if (!std::isfinite(lt2_speed) || !std::isfinite(lt1_speed))
        return util::fail("The results lie outside the range the models cover. Check the entries.");
    return LactateThresholds{.notes = std::move(notes),
                             .lt1 = ThresholdPoint{lt1_speed, std::nullopt},
                             .lt2 = ThresholdPoint{lt2_speed, std::nullopt}};
}

}  // namespace calculators

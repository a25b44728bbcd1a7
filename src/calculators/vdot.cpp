/*
 * Turns a race result or a typed VDOT into training paces and equivalent race times, and then into
 * display texts. Both vdot_outcome functions check their input and meet in result_for, which
 * derives everything else from the one VDOT number. Race times come from a numeric search over
 * vdot_of_performance, while most paces come from solving the oxygen-cost formula for velocity.
 * The marathon pace links the two, since it is taken from the predicted marathon time. Nothing is
 * kept between calls.
 */
#include "calculators/vdot.h"

#include <cmath>

#include <fmt/format.h>

#include "calculators/duration_text.h"
#include "calculators/rounding.h"
#include "util/text.h"

namespace calculators {
namespace {

// The race durations the prediction searches between, in minutes.
constexpr double kShortestRaceMinutes = 0.5;
constexpr double kLongestRaceMinutes = 1440;
// Halving the span of 1439.5 minutes 100 times takes it below what a double can resolve, so more
// rounds would not change the answer.
constexpr int kBisectionRounds = 100;

constexpr double kMarathonMetres = 42195;
constexpr float kMarathonKilometres = 42.195f;
constexpr float kLowestVdot = 10;
constexpr float kHighestVdot = 100;
// Seconds per kilometre that repetitions run faster than intervals (6 s per 400 m).
constexpr std::int64_t kRepetitionGainSeconds = 15;

// The velocity in metres per minute whose oxygen cost is `oxygen`: the
// positive root of the oxygen-cost quadratic.
double velocity_for_oxygen_cost(double oxygen) {
    // Solves 0.000104 v² + 0.182258 v - 4.6 - oxygen = 0. The constants are b² = 0.033217978564,
    // 4a = 0.000416 and 2a = 0.000208, so they must change together with the coefficients in
    // vdot_oxygen_cost.
    return (-0.182258 + std::sqrt(0.033217978564 - 0.000416 * (-4.6 - oxygen))) / 0.000208;
}

// Pace per kilometre at a share of the VDOT. For VDOT 50 at 0.88 the oxygen cost is 44, the
// velocity about 235.1 m/min and the pace 60000 / 235.1, about 255 s or 4:15.
std::optional<util::Duration> pace_at_fraction(double fraction, float vdot) {
    const double metres_per_minute = velocity_for_oxygen_cost(fraction * vdot);
    // Written as a negation so that a NaN velocity is refused along with zero and negative ones.
    if (!(metres_per_minute > 0)) return std::nullopt;
    return util::Duration::from_seconds(round_saturating(60000.0 / metres_per_minute));
}

VdotResult result_for(float vdot, std::optional<std::string> warning) {
    VdotResult result;
    result.vdot = vdot;
    result.warning = std::move(warning);
    result.paces = vdot_training_paces(vdot);
    // Dereferencing the distance is sound because kStandardVdotDistances leaves out Custom, the
    // one value without metres.
    for (std::size_t i = 0; i < kStandardVdotDistances.size(); ++i)
        result.race_times[i] = vdot_race_time(*vdot_distance_metres(kStandardVdotDistances[i]), vdot);
    return result;
}

}  // namespace

std::optional<float> vdot_distance_metres(VdotDistance distance) {
    switch (distance) {
        case VdotDistance::M1500: return 1500.0f;
        case VdotDistance::Mile: return 1609.344f;
        case VdotDistance::M3000: return 3000.0f;
        case VdotDistance::K5: return 5000.0f;
        case VdotDistance::K10: return 10000.0f;
        case VdotDistance::K15: return 15000.0f;
        case VdotDistance::HalfMarathon: return 21097.5f;
        case VdotDistance::Marathon: return 42195.0f;
        case VdotDistance::Custom: break;
    }
    return std::nullopt;
}

double vdot_oxygen_cost(double v) { return -4.6 + 0.182258 * v + 0.000104 * v * v; }

double vdot_fraction_sustained(double t) {
    return 0.8 + 0.1894393 * std::exp(-0.012778 * t) + 0.2989558 * std::exp(-0.1932605 * t);
}

double vdot_of_performance(double metres, double minutes) {
    return vdot_oxygen_cost(metres / minutes) / vdot_fraction_sustained(minutes);
}

// 5000 m in 20:00 is 250 m/min, an oxygen cost of about 47.46 and a sustained fraction of about
// 0.953, which gives a VDOT near 49.8.
std::optional<float> vdot_of_race(float metres, util::Duration time) {
    const double minutes = static_cast<double>(time.whole_seconds()) / 60;
    const double vdot = vdot_of_performance(metres, minutes);
    const float rounded = static_cast<float>(vdot);
    // The division has already happened, so a zero time shows up here as a non-positive `minutes`
    // or a non-finite VDOT. The range is tested on the rounded float because that is the value
    // returned.
    if (!(minutes > 0) || !std::isfinite(vdot) || !(vdot > 0) || rounded < kLowestVdot || rounded > kHighestVdot)
        return std::nullopt;
    return rounded;
}

std::optional<util::Duration> vdot_race_time(float metres, float vdot) {
    if (!(vdot > 0) || !(metres > 0)) return std::nullopt;
    const double target = vdot;
    const double d = metres;
    // A VDOT above that of the shortest time or below that of the longest has no solution between
    // the two. This check gives the bisection its starting condition: the answer lies within [lo,
    // hi].
    if (target > vdot_of_performance(d, kShortestRaceMinutes) || target < vdot_of_performance(d, kLongestRaceMinutes))
        return std::nullopt;
    // The VDOT of a distance falls as the time grows, so bisection converges
    // on the one time whose VDOT matches.
    double lo = kShortestRaceMinutes;
    double hi = kLongestRaceMinutes;
    for (int round = 0; round < kBisectionRounds; ++round) {
        const double mid = (lo + hi) / 2;
        // A higher VDOT at `mid` means that `mid` is too fast for the target, so the answer lies
        // later and the lower bound moves up.
        if (target < vdot_of_performance(d, mid))
            lo = mid;
        else
            hi = mid;
    }
    return util::Duration::from_seconds(round_saturating((lo + hi) / 2 * 60));
}

// All paces or none: a marathon time outside the search range, or one fraction without a velocity,
// leaves the whole set empty.
std::optional<TrainingPaces> vdot_training_paces(float vdot) {
    if (!(vdot > 0)) return std::nullopt;
    const auto marathon_time = vdot_race_time(static_cast<float>(kMarathonMetres), vdot);
    if (!marathon_time) return std::nullopt;

    TrainingPaces paces;
    // Each fraction is paired with the field it fills, so the loop writes straight into `paces`.
    const std::pair<double, util::Duration*> fractions[] = {
        {0.59, &paces.easy_slow}, {0.74, &paces.easy_fast}, {0.88, &paces.threshold}, {0.975, &paces.interval}};
    for (const auto& [fraction, pace] : fractions) {
        const auto found = pace_at_fraction(fraction, vdot);
        if (!found) return std::nullopt;
        *pace = *found;
    }
    const float marathon_seconds = static_cast<float>(marathon_time->whole_seconds());
    // Uses the marathon time already rounded to the second: 3:10:49 is 11449 s, and 11449 / 42.195
    // is about 271.3, so the pace is 4:31.
    paces.marathon = util::Duration::from_seconds(round_saturating(marathon_seconds / kMarathonKilometres));
    // Needs the interval pace, so it has to follow the loop.
    paces.repetition = paces.interval - util::Duration::from_seconds(kRepetitionGainSeconds);
    return paces;
}

VdotOutcome vdot_outcome_from_known_vdot(std::string_view vdot_text) {
    if (util::trim(vdot_text).empty()) return std::nullopt;
    const auto vdot = parse_decimal(vdot_text);
    if (!vdot || *vdot < kLowestVdot || *vdot > kHighestVdot) return util::fail("Enter a VDOT between 10 and 100.");
    return result_for(*vdot, std::nullopt);
}

// Blank fields are told apart from wrong ones: a blank time, or a blank custom distance when one
// is needed, yields no outcome instead of an error. The distance is parsed before the time, so its
// error is reported first.
VdotOutcome vdot_outcome_from_race_result(VdotDistance distance, std::string_view custom_distance_text,
                                          std::string_view time_text) {
    if (util::trim(time_text).empty()) return std::nullopt;
    float metres = 0;
    if (const auto standard = vdot_distance_metres(distance)) {
        metres = *standard;
    } else {
        if (util::trim(custom_distance_text).empty()) return std::nullopt;
        const auto custom = parse_decimal(custom_distance_text);
        if (!custom || !(*custom > 0)) return util::fail("Enter the distance in meters.");
        metres = *custom;
    }
    const auto time = parse_clock_duration(time_text);
    if (!time) return util::fail("Enter the time as hh:mm:ss or mm:ss.");

    const auto vdot = vdot_of_race(metres, *time);
    if (!vdot) return util::fail("This result lies outside the range the VDOT tables cover.");

    std::optional<std::string> warning;
    // Distances outside this span are still calculated, only with a warning; exactly 1500 m and
    // exactly the marathon give none.
    if (metres < 1500.0f || metres > static_cast<float>(kMarathonMetres))
        warning =
            "VDOT is based on races between 1500 m and the marathon; results for other distances are less "
            "reliable.";
    return result_for(*vdot, std::move(warning));
}

VdotResultTexts vdot_result_texts(const VdotResult& result) {
    VdotResultTexts texts;
    texts.vdot = fmt::format("{:.1f}", result.vdot);
    texts.warning = result.warning;
    if (const auto& p = result.paces)
        texts.paces = std::array<std::string, 5>{format_duration(p->easy_slow) + " - " + format_duration(p->easy_fast),
                                                 format_duration(p->marathon), format_duration(p->threshold),
                                                 format_duration(p->interval), format_duration(p->repetition)};
    // A missing time leaves its text empty, so the indexes still line up with
    // kStandardVdotDistances.
    for (std::size_t i = 0; i < result.race_times.size(); ++i)
        if (result.race_times[i]) texts.race_times[i] = format_duration(*result.race_times[i]);
    return texts;
}

}  // namespace calculators

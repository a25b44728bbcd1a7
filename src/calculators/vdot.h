#pragma once

// Race times and training paces from a VDOT value, after the oxygen-cost and
// "drop dead" formulas of Daniels and Gilbert.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/enum_info.h"
#include "util/duration.h"
#include "util/result.h"

namespace calculators {

// The distances the VDOT calculator offers, in pick-list order.
enum class VdotDistance : std::uint8_t {
    M1500,
    Mile,
    M3000,
    K5,
    K10,
    K15,
    HalfMarathon,
    Marathon,
    Custom,
};

// The standard distances, without "Custom": the equivalent race times.
inline constexpr std::array<VdotDistance, 8> kStandardVdotDistances{
    VdotDistance::M1500, VdotDistance::Mile, VdotDistance::M3000,        VdotDistance::K5,
    VdotDistance::K10,   VdotDistance::K15,  VdotDistance::HalfMarathon, VdotDistance::Marathon};

// Metres of a standard distance; nothing for Custom, which is typed.
std::optional<float> vdot_distance_metres(VdotDistance distance);

// Oxygen cost in ml/kg/min of running at `metres_per_minute`.
double vdot_oxygen_cost(double metres_per_minute);
// Fraction of VO2max that can be sustained for a race of `minutes`.
double vdot_fraction_sustained(double minutes);
// The VDOT of covering `metres` in `minutes`.
double vdot_of_performance(double metres, double minutes);
// The VDOT of a race over `metres` run in `time` (whole seconds), kept as a
// 32-bit float as the calculator shows it; nothing when it lies outside the
// range the VDOT tables cover (10 to 100).
std::optional<float> vdot_of_race(float metres, util::Duration time);

// The race time over `metres` that a VDOT predicts, to the whole second;
// nothing when either is not positive or the time would lie outside half a
// minute to a day.
std::optional<util::Duration> vdot_race_time(float metres, float vdot);

// Paces per kilometre, in the order they are shown.
struct TrainingPaces {
    util::Duration easy_slow;   // 59 % of VDOT
    util::Duration easy_fast;   // 74 % of VDOT
    util::Duration marathon;    // predicted marathon race pace
    util::Duration threshold;   // 88 %
    util::Duration interval;    // 97.5 %
    util::Duration repetition;  // 6 s per 400 m faster than interval

    bool operator==(const TrainingPaces&) const = default;
};

std::optional<TrainingPaces> vdot_training_paces(float vdot);

// What the VDOT tab shows for its inputs.
struct VdotResult {
    float vdot = 0;
    std::optional<std::string> warning;
    std::optional<TrainingPaces> paces;
    // One per entry of kStandardVdotDistances; nothing where no time exists.
    std::array<std::optional<util::Duration>, kStandardVdotDistances.size()> race_times;
};

// Nothing while the input is still blank, an error text for a refused
// input, or the result.
using VdotOutcome = std::optional<util::Result<VdotResult>>;

VdotOutcome vdot_outcome_from_known_vdot(std::string_view vdot_text);
VdotOutcome vdot_outcome_from_race_result(VdotDistance distance, std::string_view custom_distance_text,
                                          std::string_view time_text);

// The result as the tab writes it.
struct VdotResultTexts {
    std::string vdot;  // one decimal
    std::optional<std::string> warning;
    // Easy ("slow - fast"), marathon, threshold, interval, repetition;
    // nothing when there are no paces.
    std::optional<std::array<std::string, 5>> paces;
    // Empty where no time exists.
    std::array<std::string, kStandardVdotDistances.size()> race_times;
};

VdotResultTexts vdot_result_texts(const VdotResult& result);

}  // namespace calculators

template <>
struct model::EnumInfo<calculators::VdotDistance> {
    using D = calculators::VdotDistance;
    static constexpr auto entries = shown_only<D>({{D::M1500, "1500 m"},
                                                   {D::Mile, "Mile"},
                                                   {D::M3000, "3000 m"},
                                                   {D::K5, "5 km"},
                                                   {D::K10, "10 km"},
                                                   {D::K15, "15 km"},
                                                   {D::HalfMarathon, "Half Marathon"},
                                                   {D::Marathon, "Marathon"},
                                                   {D::Custom, "Custom"}});
};

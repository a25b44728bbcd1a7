/*
 * Picks the threshold pace by falling through its sources: the best VDOT from the profile's race
 * times, then the lactate pace, then no pace at all.
 */
#include "calculators/threshold_pace.h"

#include <utility>

#include "calculators/vdot.h"

namespace calculators {
namespace {

std::optional<float> best_vdot(const model::User& user) {
    const std::pair<VdotDistance, util::Duration> bests[] = {{VdotDistance::K5, user.m_pb_5km},
                                                             {VdotDistance::K10, user.m_pb_10km},
                                                             {VdotDistance::HalfMarathon, user.m_pb_half_marathon},
                                                             {VdotDistance::Marathon, user.m_pb_full_marathon}};
    std::optional<float> best;
    // Bests that yield no VDOT are skipped; the result stays empty when none of the four yields
    // one.
    for (const auto& [distance, time] : bests) {
        const auto vdot = vdot_of_race(*vdot_distance_metres(distance), time);
        if (vdot && (!best || *vdot > *best)) best = vdot;
    }
    return best;
}

}  // namespace

// A VDOT without training paces also falls through to the lactate pace, not just a missing VDOT.
ThresholdPace threshold_pace(const model::User& user) {
    if (const auto vdot = best_vdot(user))
        if (const auto paces = vdot_training_paces(*vdot)) return {ThresholdSource::PersonalBest, paces->threshold};
    // The profile keeps what was typed; only whole seconds are a pace here.
    if (const auto seconds = user.m_lactate_3mmol.whole_seconds(); seconds > 0)
        return {ThresholdSource::Lactate3Mmol, util::Duration::from_seconds(seconds)};
    // The default members already say Intensity with no pace.
    return {};
}

}  // namespace calculators

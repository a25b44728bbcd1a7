#include "calculators/race_time_estimate.h"

#include <fmt/format.h>

#include "calculators/duration_text.h"
#include "calculators/rounding.h"
#include "util/text.h"

namespace calculators {

double race_distance_metres(RaceDistance distance) {
    switch (distance) {
        case RaceDistance::K1: return 1000;
        case RaceDistance::K5: return 5000;
        case RaceDistance::K10: return 10000;
        case RaceDistance::HalfMarathon: return 21097.5;
        case RaceDistance::FullMarathon: return 42195;
    }
    return 0;
}

std::map<RaceDistance, util::Duration> estimate_race_times(std::span<const KnownRaceTime> known,
                                                           const model::RunPaceModel& pace_model) {
    std::map<RaceDistance, util::Duration> estimates;
    for (const RaceDistance target : model::all_values<RaceDistance>()) {
        // Each estimate is clamped to 64 bits; their sum may not be.
        __int128 sum = 0;
        std::int64_t count = 0;
        for (const auto& [from, time] : known) {
            const auto factor = pace_model.run_pace_estimate_factors.find(
                fmt::format("{}-{}", model::to_json_spelling(from), model::to_json_spelling(target)));
            if (factor == pace_model.run_pace_estimate_factors.end()) continue;
            sum += round_saturating(static_cast<float>(time.whole_seconds()) * factor->second);
            ++count;
        }
        if (count > 0) estimates.emplace(target, util::Duration::from_seconds(static_cast<std::int64_t>(sum / count)));
    }
    return estimates;
}

std::vector<KnownRaceTime> known_race_times(std::span<const RaceTimeInput, kRaceDistanceCount> rows) {
    std::vector<KnownRaceTime> known;
    for (const RaceDistance distance : model::all_values<RaceDistance>()) {
        const RaceTimeInput& row = rows[static_cast<std::size_t>(distance)];
        if (!util::trim(row.time).empty()) {
            known.emplace_back(distance, parse_duration_string(row.time));
        } else if (!util::trim(row.pace).empty()) {
            const float pace_seconds = static_cast<float>(parse_pace_to_duration(row.pace).whole_seconds());
            const float metres = static_cast<float>(race_distance_metres(distance));
            known.emplace_back(distance,
                               util::Duration::from_seconds(round_saturating(pace_seconds * metres / 1000.0f)));
        }
    }
    return known;
}

RaceTimeEstimateTexts race_time_estimate_texts(std::span<const RaceTimeInput, kRaceDistanceCount> rows,
                                               const model::RunPaceModel& pace_model) {
    RaceTimeEstimateTexts texts;
    for (const auto& [distance, time] : estimate_race_times(known_race_times(rows), pace_model)) {
        const auto i = static_cast<std::size_t>(distance);
        const double kilometres = race_distance_metres(distance) / 1000;
        texts.times[i] = format_duration(time);
        texts.paces[i] = format_duration(
            util::Duration::from_seconds(round_saturating(static_cast<double>(time.whole_seconds()) / kilometres)));
    }
    return texts;
}

}  // namespace calculators

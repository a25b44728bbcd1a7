#include "fit/workout_steps.h"

#include <algorithm>
#include <limits>

#include "model/part_order.h"

namespace fit {
namespace {

using Wide = unsigned __int128;

constexpr std::uint32_t kMaxU32 = std::numeric_limits<std::uint32_t>::max();
constexpr std::int64_t kNanosPerMilli = 1'000'000;
constexpr std::int64_t kPaceMarginSeconds = 10;
constexpr std::int64_t kMillimetresPerSecondTimesSecondsPerKm = 1'000'000;

std::uint32_t saturate_u32(Wide value) { return value > kMaxU32 ? kMaxU32 : static_cast<std::uint32_t>(value); }

__int128 total_nanos(const util::Duration& duration) {
    return static_cast<__int128>(duration.seconds()) * util::Duration::kNanosPerSecond + duration.nanos();
}

// Whole milliseconds of a span given in nanoseconds, truncated toward zero,
// never below zero and saturated to the field.
std::uint32_t millis_of_nanos(__int128 nanos) {
    const __int128 millis = nanos / kNanosPerMilli;
    return millis <= 0 ? 0 : saturate_u32(static_cast<Wide>(millis));
}

StepDuration distance_or_time(std::uint64_t metres, std::uint64_t reps, const util::Duration& duration) {
    if (metres != 0 && reps != 0) return {DurationKind::Distance, saturate_u32(Wide{metres} * reps * 100)};
    if (duration.is_positive()) return {DurationKind::Time, millis_of_nanos(total_nanos(duration))};
    return {DurationKind::Open, 0};
}

// One repetition of a repeated group: its own distance, else its share of the
// total time.
StepDuration repetition_duration(const model::Activity& activity) {
    if (activity.m_distance != 0) return {DurationKind::Distance, saturate_u32(Wide{activity.m_distance} * 100)};
    const std::uint32_t millis = millis_of_nanos(total_nanos(activity.m_duration) / activity.m_num_reps);
    if (millis > 0) return {DurationKind::Time, millis};
    return {DurationKind::Open, 0};
}

NormalStep make_step(const char* name, Intensity intensity, const model::Activity& activity, StepDuration duration) {
    return NormalStep{name, activity.m_notes, duration, speed_target_for_pace(activity.m_target_pace), intensity};
}

NormalStep single_step(const model::Activity& activity) {
    const std::uint32_t reps = std::max<std::uint32_t>(activity.m_num_reps, 1);
    const StepDuration duration = distance_or_time(activity.m_distance, reps, activity.m_duration);
    switch (activity.m_part) {
        case model::ActivityPart::Warmup: return make_step("Warmup", Intensity::Warmup, activity, duration);
        case model::ActivityPart::Cooldown: return make_step("Cooldown", Intensity::Cooldown, activity, duration);
        default: return make_step("Main", Intensity::Active, activity, duration);
    }
}

}  // namespace

std::optional<SpeedTarget> speed_target_for_pace(const util::Duration& pace) {
    const std::int64_t seconds = pace.whole_seconds();
    if (seconds <= 0) return std::nullopt;
    const std::int64_t slower = seconds + kPaceMarginSeconds;
    const std::int64_t faster = std::max<std::int64_t>(seconds, kPaceMarginSeconds + 1) - kPaceMarginSeconds;
    return SpeedTarget{static_cast<std::uint32_t>(kMillimetresPerSecondTimesSecondsPerKm / slower),
                       static_cast<std::uint32_t>(kMillimetresPerSecondTimesSecondsPerKm / faster)};
}

std::uint16_t step_message_index(std::size_t position) {
    return static_cast<std::uint16_t>(std::min<std::size_t>(position, std::numeric_limits<std::uint16_t>::max()));
}

std::vector<Step> build_steps(const model::Workout& workout) {
    const std::vector<const model::Activity*> ordered = model::activities_in_part_order(workout);
    const auto first_rest = std::find_if(ordered.begin(), ordered.end(), [](const model::Activity* activity) {
        return activity->m_part == model::ActivityPart::Rest;
    });
    const model::Activity* recovery = first_rest == ordered.end() ? nullptr : *first_rest;

    std::vector<Step> steps;
    for (const model::Activity* activity : ordered) {
        if (activity->m_part == model::ActivityPart::Rest) continue;
        if (activity->m_part != model::ActivityPart::Main || activity->m_num_reps < 2) {
            steps.emplace_back(single_step(*activity));
            continue;
        }
        const std::uint16_t first = step_message_index(steps.size());
        steps.emplace_back(make_step("Main", Intensity::Active, *activity, repetition_duration(*activity)));
        if (recovery != nullptr)
            steps.emplace_back(make_step("Recovery", Intensity::Rest, *recovery,
                                         distance_or_time(recovery->m_distance, 1, recovery->m_duration)));
        steps.emplace_back(RepeatStep{first, activity->m_num_reps});
    }
    return steps;
}

}  // namespace fit

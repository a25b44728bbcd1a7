#include "calculators/training_load.h"

#include <cstdint>

namespace calculators {
namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kMetresPerKilometre = 1000;
constexpr double kLoadOfOneThresholdHour = 100;

// The recorded time, or when there is none the time the pace gives over the
// distance. Doubles hold the product of the largest pace, count and distance
// with room to spare, so nothing overflows; a negative time, which only a
// hand-edited file holds, is no training.
double hours_of(util::Duration time, util::Duration pace, std::uint32_t reps, std::uint64_t metres) {
    const double seconds = time.is_zero() ? pace.as_seconds_f64() * static_cast<double>(reps) *
                                                static_cast<double>(metres) / kMetresPerKilometre
                                          : time.as_seconds_f64();
    return seconds > 0 ? seconds / kSecondsPerHour : 0;
}

double intensity_factor(model::ActivityIntensity intensity, model::WorkoutType type, util::Duration pace,
                        std::optional<util::Duration> threshold_pace) {
    if (type == model::WorkoutType::Run && threshold_pace && pace.is_positive())
        return threshold_pace->as_seconds_f64() / pace.as_seconds_f64();
    switch (intensity) {
        case model::ActivityIntensity::Easy: return 0.75;
        case model::ActivityIntensity::Threshold: return 1.00;
        case model::ActivityIntensity::Max: return 1.10;
    }
    return 1.00;
}

double load(double hours, double factor) { return hours * factor * factor * kLoadOfOneThresholdHour; }

}  // namespace

double planned_hours(const model::Activity& a) {
    return hours_of(a.m_duration, a.m_target_pace, a.m_num_reps, a.m_distance);
}

double completed_hours(const model::Activity& a) {
    return hours_of(a.m_time_needed, a.m_pace_achieved, a.m_num_reps_completed, a.m_distance_covered);
}

TrainingLoad activity_load(const model::Activity& a, model::WorkoutType type,
                           std::optional<util::Duration> threshold_pace) {
    return {
        .planned = load(planned_hours(a), intensity_factor(a.m_intensity, type, a.m_target_pace, threshold_pace)),
        .completed = load(completed_hours(a), intensity_factor(a.m_intensity, type, a.m_pace_achieved, threshold_pace)),
    };
}

TrainingLoad workout_load(const model::Workout& workout, std::optional<util::Duration> threshold_pace) {
    TrainingLoad total;
    for (const auto& activity : workout.m_activities) {
        const TrainingLoad one = activity_load(activity, workout.m_type, threshold_pace);
        total.planned += one.planned;
        total.completed += one.completed;
    }
    return total;
}

}  // namespace calculators

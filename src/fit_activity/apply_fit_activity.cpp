#include "fit_activity/apply_fit_activity.h"

#include <fmt/format.h>

#include <algorithm>

#include "calculators/activity_time.h"
#include "fit_activity/selection_label.h"
#include "model/enum_info.h"

namespace fit_activity {
namespace {

// The activity that takes the totals: the first main one, else the first.
template <class Activities>
auto totals_target(Activities& activities) {
    const auto main = std::find_if(activities.begin(), activities.end(),
                                   [](const model::Activity& a) { return a.m_part == model::ActivityPart::Main; });
    return main != activities.end() ? main : activities.begin();
}

// Distances are per repetition, times cover all of them.
void fill_completed(model::Activity& activity, std::uint64_t distance, util::Duration time) {
    const std::uint32_t reps = activity.m_num_reps == 0 ? 1 : activity.m_num_reps;
    activity.m_num_reps_completed = reps;
    activity.m_distance_covered = distance / reps;
    activity.m_time_needed = time;
    activity.m_pace_achieved = calculators::completed_pace(time, reps * activity.m_distance_covered);
}

std::string counted(std::size_t count, const char* one, const char* many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

}  // namespace

FitFillResult apply_fit_activity_to_workout(model::Workout& workout, const fit_activity::FitActivitySummary& summary) {
    auto& activities = workout.m_activities;
    std::stable_sort(activities.begin(), activities.end(),
                     [](const model::Activity& a, const model::Activity& b) { return a.m_part < b.m_part; });

    FitFillResult result;
    if (!summary.laps.empty() && summary.laps.size() == activities.size()) {
        for (std::size_t i = 0; i < activities.size(); ++i)
            fill_completed(activities[i], summary.laps[i].distance, summary.laps[i].duration);
        result = {activities.size(), true};
    } else if (!activities.empty()) {
        fill_completed(*totals_target(activities), summary.distance, summary.duration);
        result = {1, false};
    }

    if (workout.m_goal == model::WorkoutGoal::Endurance && activities.size() == 1 && summary.avg_heart_rate)
        workout.m_avg_heart_rate = summary.avg_heart_rate;
    return result;
}

std::string fit_fill_mode_description(const std::vector<model::Activity>& activities,
                                      const fit_activity::FitActivitySummary& summary) {
    if (activities.empty()) return "This workout has no activities to fill.";
    const std::string laps = counted(summary.laps.size(), "recorded lap", "recorded laps");
    const std::string parts = counted(activities.size(), "activity", "activities");
    if (summary.laps.size() == activities.size())
        return fmt::format("{} for {}: each activity is filled from its own lap.", laps, parts);
    return fmt::format("{} for {}: the totals ({:.2f} km, {}) are filled onto the {} activity.", laps, parts,
                       static_cast<double>(summary.distance) / 1000.0,
                       fit_activity::activity_time_text(summary.duration),
                       model::display_text(totals_target(activities)->m_part));
}

}  // namespace fit_activity

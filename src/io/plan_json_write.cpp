#include "io/json_write.h"
#include "io/plan_file.h"

namespace io {
namespace {

using json::Json;
using json::to_json;

Json activity_json(const model::Activity& activity) {
    Json out;
    out["m_part"] = to_json(activity.m_part);
    out["m_intensity"] = to_json(activity.m_intensity);
    out["m_duration"] = to_json(activity.m_duration);
    out["m_distance"] = activity.m_distance;
    out["m_num_reps"] = activity.m_num_reps;
    out["m_num_reps_completed"] = activity.m_num_reps_completed;
    out["m_target_pace"] = to_json(activity.m_target_pace);
    out["m_time_needed"] = to_json(activity.m_time_needed);
    out["m_distance_covered"] = activity.m_distance_covered;
    out["m_pace_achieved"] = to_json(activity.m_pace_achieved);
    out["m_notes"] = activity.m_notes;
    return out;
}

Json workout_json(const model::WorkoutBox& box) {
    const model::Workout& workout = *box;
    Json out;
    out["m_goal"] = to_json(workout.m_goal);
    out["m_type"] = to_json(workout.m_type);
    out["m_activities"] = json::to_json_array(workout.m_activities, activity_json);
    out["m_notes"] = workout.m_notes;
    out["m_block_number"] = workout.m_block_number;
    out["m_period_number"] = workout.m_period_number;
    out["m_kind"] = to_json(workout.m_kind);
    out["m_planned_date"] = to_json(workout.m_planned_date);
    out["m_session_slot"] = to_json(workout.m_session_slot);
    out["m_avg_heart_rate"] = to_json(workout.m_avg_heart_rate);
    out["m_garmin_fit_file"] = to_json(workout.m_garmin_fit_file);
    return out;
}

Json discipline_json(const model::CompetitionDiscipline& discipline) {
    Json out;
    out["m_sport"] = to_json(discipline.m_sport);
    out["m_distance"] = to_json(discipline.m_distance);
    return out;
}

Json competition_json(const model::Competition& competition) {
    Json out;
    out["m_name"] = competition.m_name;
    out["m_date"] = to_json(competition.m_date);
    out["m_importance"] = to_json(competition.m_importance);
    out["m_disciplines"] = json::to_json_array(competition.m_disciplines, discipline_json);
    return out;
}

Json block_metadata_json(const model::BlockMetadata& meta) {
    Json out;
    out["m_period_number"] = meta.m_period_number;
    out["m_block_number"] = meta.m_block_number;
    out["m_status"] = to_json(meta.m_status);
    return out;
}

}  // namespace

std::string plan_to_json(const model::Plan& plan) {
    Json out;
    out["m_name"] = plan.m_name;
    out["m_start"] = to_json(plan.m_start);
    out["m_end"] = to_json(plan.m_end);
    out["m_workouts"] = json::to_json_array(plan.m_workouts, workout_json);
    out["m_competitions"] = json::to_json_array(plan.m_competitions, competition_json);
    out["m_block_metadata"] = json::to_json_array(plan.m_block_metadata, block_metadata_json);
    out["m_notes"] = plan.m_notes;
    return json::dump_compact(out);
}

}  // namespace io

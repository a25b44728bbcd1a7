#include "io/json_writer.h"
#include "io/plan_file.h"

namespace io {
namespace {

using json::Writer;

void write_activity(Writer& out, const model::Activity& activity) {
    out.begin_object();
    out.field("m_part", activity.m_part);
    out.field("m_intensity", activity.m_intensity);
    out.field("m_duration", activity.m_duration);
    out.field("m_distance", activity.m_distance);
    out.field("m_num_reps", activity.m_num_reps);
    out.field("m_num_reps_completed", activity.m_num_reps_completed);
    out.field("m_target_pace", activity.m_target_pace);
    out.field("m_time_needed", activity.m_time_needed);
    out.field("m_distance_covered", activity.m_distance_covered);
    out.field("m_pace_achieved", activity.m_pace_achieved);
    out.field("m_notes", activity.m_notes);
    out.end_object();
}

void write_workout(Writer& out, const model::WorkoutBox& box) {
    const model::Workout& workout = *box;
    out.begin_object();
    out.field("m_goal", workout.m_goal);
    out.field("m_type", workout.m_type);
    out.list_field("m_activities", workout.m_activities, write_activity);
    out.field("m_notes", workout.m_notes);
    out.field("m_block_number", workout.m_block_number);
    out.field("m_period_number", workout.m_period_number);
    out.field("m_kind", workout.m_kind);
    out.field("m_planned_date", workout.m_planned_date);
    out.field("m_session_slot", workout.m_session_slot);
    out.field("m_avg_heart_rate", workout.m_avg_heart_rate);
    out.field("m_garmin_fit_file", workout.m_garmin_fit_file);
    out.end_object();
}

void write_discipline(Writer& out, const model::CompetitionDiscipline& discipline) {
    out.begin_object();
    out.field("m_sport", discipline.m_sport);
    out.field("m_distance", discipline.m_distance);
    out.end_object();
}

void write_competition(Writer& out, const model::Competition& competition) {
    out.begin_object();
    out.field("m_name", competition.m_name);
    out.field("m_date", competition.m_date);
    out.field("m_importance", competition.m_importance);
    out.list_field("m_disciplines", competition.m_disciplines, write_discipline);
    out.end_object();
}

void write_block_metadata(Writer& out, const model::BlockMetadata& meta) {
    out.begin_object();
    out.field("m_period_number", meta.m_period_number);
    out.field("m_block_number", meta.m_block_number);
    out.field("m_status", meta.m_status);
    out.end_object();
}

}  // namespace

std::string plan_to_json(const model::Plan& plan) {
    Writer out;
    out.begin_object();
    out.field("m_name", plan.m_name);
    out.field("m_start", plan.m_start);
    out.field("m_end", plan.m_end);
    out.list_field("m_workouts", plan.m_workouts, write_workout);
    out.list_field("m_competitions", plan.m_competitions, write_competition);
    out.list_field("m_block_metadata", plan.m_block_metadata, write_block_metadata);
    out.field("m_notes", plan.m_notes);
    out.end_object();
    return out.take();
}

}  // namespace io

#include "app/workout_dialogs/workout_drafts.h"

#include <algorithm>

#include "app/plan_table/plan_table_rows.h"
#include "calculators/duration_text.h"
#include "util/text.h"
#include "util/unsigned_text.h"

namespace app {

namespace {

// An empty distance is none: strength and mobility sessions have no distance.
std::optional<std::uint64_t> distance_of(std::string_view text) {
    text = util::trim(text);
    if (text.empty()) return 0;
    return util::parse_unsigned<std::uint64_t>(text);
}

}  // namespace

NewWorkoutForm::Errors NewWorkoutForm::errors() const {
    Errors errors;
    if (!distance_of(distance_text)) errors.distance = kDistanceNotMetres;
    if (!calculators::parse_minutes_or_clock(duration_text)) errors.duration = kDurationNotClock;
    if (type == model::WorkoutType::Run && !calculators::parse_clock_duration(pace_text)) errors.pace = kPaceNotClock;
    return errors;
}

std::optional<model::Activity> NewWorkoutForm::next_activity() const {
    if (errors().any()) return std::nullopt;
    model::Activity activity;
    activity.m_part = part;
    activity.m_intensity = intensity;
    activity.m_duration = *calculators::parse_minutes_or_clock(duration_text);
    activity.m_distance = *distance_of(distance_text);
    // A hidden pace field (other sports than running) still gives the
    // activity its pace, or the usual 5:00 per km when it does not read.
    activity.m_target_pace = calculators::parse_pace_to_duration(pace_text);
    activity.m_num_reps = sets;
    activity.m_notes = activity_notes;
    return activity;
}

bool NewWorkoutForm::add_activity() {
    auto activity = next_activity();
    if (!activity) return false;
    activities.push_back(std::move(*activity));
    part = model::ActivityPart::Main;
    intensity = model::ActivityIntensity::Max;
    sets = 1;
    duration_text = "60";
    distance_text = "10000";
    activity_notes.clear();
    return true;
}

bool NewWorkoutForm::remove_activity(const model::Activity& activity) {
    const auto found = std::find(activities.begin(), activities.end(), activity);
    if (found == activities.end()) return false;
    activities.erase(found);
    return true;
}

std::optional<model::Workout> NewWorkoutForm::workout() const {
    // Every field is checked, also with activities listed: an error shown
    // beside a field would otherwise be ignored without a word.
    const auto next = next_activity();
    if (!next) return std::nullopt;
    model::Workout workout;
    workout.m_type = type;
    workout.m_goal = goal;
    workout.m_kind = kind;
    workout.m_period_number = period_number;
    workout.m_block_number = block_number;
    workout.m_notes = workout_notes;
    workout.m_planned_date = planned_date;
    workout.m_session_slot = planned_date ? session_slot : model::SessionSlot::Any;
    workout.m_activities = activities.empty() ? std::vector{*next} : activities;
    return workout;
}

void NewWorkoutForm::reset_after_adding_workout() {
    kind = model::WorkoutKind::Regular;
    workout_notes.clear();
    activities.clear();
    part = model::ActivityPart::Main;
    intensity = model::ActivityIntensity::Max;
    duration_text = "60";
    distance_text = "10000";
    activity_notes.clear();
}

void EditWorkoutDraft::select(std::size_t index, const model::Workout* chosen) {
    selection_index = index;
    workout = chosen ? std::optional(*chosen) : std::nullopt;
    heart_rate_text = chosen && chosen->m_avg_heart_rate ? std::to_string(*chosen->m_avg_heart_rate) : "";
    error.reset();
}

std::optional<std::string> EditWorkoutDraft::check_heart_rate(model::Workout& copy,
                                                              const model::Workout* stored) const {
    if (!has_heart_rate_row(copy)) {
        // A heart rate the dialog never showed (one a watch recorded before
        // the workout became what it is) is kept: the user could not see it,
        // let alone mean to delete it. One whose field the edit took away
        // goes with its field.
        if (!stored || has_heart_rate_row(*stored)) copy.m_avg_heart_rate.reset();
        return std::nullopt;
    }
    const std::string_view text = util::trim(heart_rate_text);
    if (text.empty()) {
        copy.m_avg_heart_rate.reset();
        return std::nullopt;
    }
    const auto rate = util::parse_unsigned<std::uint32_t>(text);
    if (!rate) return kHeartRateNotWholeNumber;
    copy.m_avg_heart_rate = *rate;
    return std::nullopt;
}

}  // namespace app

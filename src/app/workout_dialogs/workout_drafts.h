#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/activity.h"
#include "model/workout.h"
#include "util/date.h"

namespace app {

inline constexpr const char* kDistanceNotMetres = "Enter the distance in metres.";
inline constexpr const char* kDurationNotClock = "Enter the duration as hh:mm:ss or mm:ss.";
inline constexpr const char* kPaceNotClock = "Enter the pace as mm:ss.";

// The add-workout form. It outlives the dialog, so a half-built workout is
// still there when the dialog is opened again.
struct NewWorkoutForm {
    model::WorkoutType type = model::WorkoutType::Run;
    model::WorkoutGoal goal = model::WorkoutGoal::Endurance;
    model::WorkoutKind kind = model::WorkoutKind::Regular;
    std::uint32_t period_number = 1;
    std::uint32_t block_number = 1;
    std::string workout_notes;
    // A slot other than Any only with a date.
    std::optional<util::Date> planned_date;
    model::SessionSlot session_slot = model::SessionSlot::Any;
    bool date_picker_open = false;
    std::vector<model::Activity> activities;
    // The "Next Activity" fields.
    model::ActivityPart part = model::ActivityPart::Main;
    model::ActivityIntensity intensity = model::ActivityIntensity::Max;
    std::uint32_t sets = 1;
    std::string duration_text = "60";
    std::string distance_text = "10000";
    std::string pace_text = "5:00";
    std::string activity_notes;
    // How many times an add was refused for an error; each one sends the
    // keyboard to the first field at fault.
    std::uint32_t refusals = 0;

    // The error beside each "Next Activity" field whose text does not read.
    struct Errors {
        std::optional<std::string> distance;
        std::optional<std::string> duration;
        std::optional<std::string> pace;

        bool any() const { return distance || duration || pace; }
    };
    // What keeps each "Next Activity" text from reading, shown beside its
    // field as it is typed. An empty distance is none; the pace counts only
    // where it is shown, for runs.
    Errors errors() const;
    // The activity the "Next Activity" fields describe; nothing while a
    // field has an error.
    std::optional<model::Activity> next_activity() const;
    // Appends the next activity and clears the fields for the one after it;
    // the pace is kept, as consecutive activities tend to share it. False,
    // and nothing added, while a field has an error.
    bool add_activity();
    // Removes the first activity equal to `activity`; true when one was.
    bool remove_activity(const model::Activity& activity);
    // The workout the form describes, unscheduled; with no activities listed
    // it holds the one the "Next Activity" fields describe. Nothing while a
    // field has an error, so a typo never becomes a plausible-looking value.
    std::optional<model::Workout> workout() const;
    // Readies the form for the next workout of the same type, goal, period,
    // block, date and slot.
    void reset_after_adding_workout();
};

// The edit-workout dialog works on a copy of one workout; the plan changes
// only when the copy is saved.
struct EditWorkoutDraft {
    std::optional<std::string> selection_label;
    std::optional<std::size_t> selection_index;
    std::optional<model::Workout> workout;
    bool date_picker_open = false;
    std::string heart_rate_text;
    std::optional<std::string> error;

    // Starts editing a copy of `workout` (nothing when it is absent), which
    // sits at `index` in the plan.
    void select(std::size_t index, const model::Workout* workout);
    // Gives `copy` the heart rate typed, or returns the error text when it
    // does not read. The field belongs to a one-activity endurance workout;
    // a workout without the field keeps the heart rate `stored` (the
    // workout as it is in the plan) came with, unless the edit is what took
    // the field away.
    std::optional<std::string> check_heart_rate(model::Workout& copy, const model::Workout* stored) const;
};

inline constexpr const char* kHeartRateNotWholeNumber = "Average heart rate must be a whole number.";

}  // namespace app

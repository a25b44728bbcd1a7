#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/workout.h"
#include "util/date.h"

// How workouts are named in every pick list that chooses one (edit, move,
// duplicate, import, link), and how a chosen name leads back to the workout.
namespace app {

// "Run / Endurance": the workout's sport and goal.
std::string workout_title(const model::Workout& workout);

// "3: Run / Endurance / 2025-05-14 AM", numbered from 1; "No date" for an
// unscheduled workout.
std::string workout_selection_label(std::size_t index, const model::Workout& workout);

// The workout index a label names: the number before the first colon (or the
// whole text), blanks trimmed, an optional "+", minus one. Nothing when the
// number does not read or is 0.
std::optional<std::size_t> parse_workout_selection_index(std::string_view label);

// The text of a date button: the day, or "Select Date" when there is none.
std::string date_button_label(const std::optional<util::Date>& date);

}  // namespace app

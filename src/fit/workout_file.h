#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "fit/workout_steps.h"
#include "model/workout.h"

namespace fit {

// The name a watch shows: "05-14 AM Run Endurance", "P1B3 Strength Strength",
// at most 32 characters.
std::string workout_name(const model::Workout& workout);

// The file name without extension: "2025-05-14_am_run_endurance",
// "p1b3_strength_strength". Only ASCII letters, digits, "-" and single "_".
std::string workout_file_base(const model::Workout& workout);

// Seconds since the FIT epoch 1989-12-31 00:00:00 UTC; 0 before it, and
// saturated where 32 bits end.
std::uint32_t fit_timestamp(std::chrono::system_clock::time_point time);

// The whole FIT workout file of one workout and its steps.
std::string encode_workout_file(const model::Workout& workout, const std::vector<Step>& steps,
                                std::uint32_t serial_number, std::uint32_t time_created);

}  // namespace fit

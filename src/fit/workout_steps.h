#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/workout.h"

namespace fit {

// FIT `intensity` codes of a workout step.
enum class Intensity : std::uint8_t {
    Active = 0,
    Rest = 1,
    Warmup = 2,
    Cooldown = 3,
};

enum class DurationKind : std::uint8_t {
    Distance,  // centimetres
    Time,      // milliseconds
    Open,
};

struct StepDuration {
    DurationKind kind = DurationKind::Open;
    std::uint32_t value = 0;  // unused for Open

    bool operator==(const StepDuration&) const = default;
};

// A speed range in millimetres per second.
struct SpeedTarget {
    std::uint32_t low = 0;
    std::uint32_t high = 0;

    bool operator==(const SpeedTarget&) const = default;
};

struct NormalStep {
    std::string name;
    std::string notes;
    StepDuration duration;
    std::optional<SpeedTarget> target;
    Intensity intensity = Intensity::Active;

    bool operator==(const NormalStep&) const = default;
};

// Repeats the steps from `first_step` up to the repeat step itself.
struct RepeatStep {
    std::uint16_t first_step = 0;
    std::uint32_t count = 0;

    bool operator==(const RepeatStep&) const = default;
};

using Step = std::variant<NormalStep, RepeatStep>;

// The watch steps of a workout: warm-up, main and cool-down activities in
// that order; a main activity of several repetitions becomes a repeated group
// whose recovery is the workout's first rest activity. Rest activities never
// become steps of their own.
std::vector<Step> build_steps(const model::Workout& workout);

// A step's position as the 16-bit message index of the file; a workout
// never has that many steps, but a hand-made plan must not wrap around.
std::uint16_t step_message_index(std::size_t position);

// The speed range 10 s/km either side of a pace, or nothing for a pace that
// is not positive.
std::optional<SpeedTarget> speed_target_for_pace(const util::Duration& pace);

}  // namespace fit

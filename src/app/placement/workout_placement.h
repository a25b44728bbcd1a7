#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/plan.h"
#include "util/date.h"

namespace app {

// Where the move and duplicate dialogs put a workout: the workout chosen and
// the period, block and day it goes to. Each dialog has its own.
struct WorkoutPlacement {
    std::optional<std::string> selection_label;
    std::optional<std::size_t> selected_workout;
    std::uint32_t target_period = 1;
    std::uint32_t target_block = 1;
    std::optional<util::Date> target_date;
    bool date_picker_open = false;

    // Takes the label chosen in the pick list. A label naming a workout of
    // `plan` selects it and starts the destination where it is now.
    void choose(const std::string& label, const model::Plan* plan);
    // The chosen workout, or nothing when none is chosen or `plan` no longer
    // has it.
    const model::Workout* chosen(const model::Plan* plan) const;
    // `workout` at the destination. Without a day its session slot means
    // nothing, so it goes back to Any.
    model::Workout placed(model::Workout workout) const;

    bool operator==(const WorkoutPlacement&) const = default;
};

// Period and block numbers the dialogs can reach.
inline constexpr std::uint32_t kMinPlacementNumber = 1;
inline constexpr std::uint32_t kMaxPlacementNumber = 100;

inline std::uint32_t placement_number(std::uint32_t value) {
    return std::clamp(value, kMinPlacementNumber, kMaxPlacementNumber);
}

}  // namespace app

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/message.h"
#include "model/plan.h"

namespace app {

// Identifies a change that may fold into the previous undo step: the same
// kind of message on the same workout and activity. Typing a word into one
// field is then undone at once, not letter by letter.
struct MergeKey {
    std::size_t variant = 0;
    std::size_t workout = 0;
    std::size_t activity = 0;
    bool operator==(const MergeKey&) const = default;
};

// The key of a message that may merge, or nothing for every other message.
std::optional<MergeKey> merge_key_of(const Message& message);

inline constexpr std::size_t kMaxUndoSteps = 100;

// What turns one plan of the history into its neighbour. Whole-plan copies
// would cost the workout list again for every step; a step keeps only the
// plan without its workouts and the stretch of workouts that differs, and
// shares every workout box with the plans around it.
struct PlanStep {
    // The neighbour's name, dates, notes, competitions and block records (its
    // workouts left out), or nothing when they are the same on both sides,
    // as they are for every edit of a workout.
    std::optional<model::Plan> rest;
    std::size_t kept_front = 0;
    std::size_t kept_back = 0;
    std::vector<model::WorkoutBox> middle;
};

// The step that turns `from` into `to`, and its application.
PlanStep step_between(const model::Plan& from, const model::Plan& to);
model::Plan apply_step(const PlanStep& step, const model::Plan& from);

// Undo and redo, at most 100 steps back. Each step leads from the plan next
// to it (the current plan for the top step) to the plan before or after.
struct History {
    std::vector<PlanStep> undo;  // oldest first
    std::vector<PlanStep> redo;  // next redo last
    // Rises whenever the history is reset, so a message that replaced the
    // plan (new, open, close) records no step against the plan before it.
    std::uint64_t epoch = 0;
    // Rises with every change of the plan: a step recorded or merged, undone
    // or redone, or a reset. What is derived from the plan is kept until it
    // moves.
    std::uint64_t revision = 0;
    std::optional<MergeKey> merge_key;

    struct Before {
        std::optional<model::Plan> plan;
        std::uint64_t epoch = 0;
    };

    void reset();
    Before before(const std::optional<model::Plan>& current) const;
    // Records the change a message made, if any.
    void after(Before before, const std::optional<model::Plan>& current, std::optional<MergeKey> key);
    // Each returns false when there was nothing to undo or redo.
    bool undo_into(std::optional<model::Plan>& current);
    bool redo_into(std::optional<model::Plan>& current);
};

}  // namespace app

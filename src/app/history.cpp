#include "app/history.h"

#include <algorithm>
#include <utility>

namespace app {
std::optional<MergeKey> merge_key_of(const Message& message) {
    return message.visit([&](const auto& m) -> std::optional<MergeKey> {
        using M = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<M, msg::PlanNameChanged>) {
            return MergeKey{message.index(), 0, 0};
        } else if constexpr (std::is_same_v<M, msg::WorkoutNotesChanged> ||
                             std::is_same_v<M, msg::WorkoutAvgHeartRateChanged>) {
            return MergeKey{message.index(), m.workout, 0};
        } else if constexpr (std::is_same_v<M, msg::ActivityRepsCompletedChanged> ||
                             std::is_same_v<M, msg::ActivityTimeNeededChanged> ||
                             std::is_same_v<M, msg::ActivityDistanceCoveredChanged> ||
                             std::is_same_v<M, msg::ActivityPaceAchievedChanged>) {
            return MergeKey{message.index(), m.workout, m.activity};
        } else {
            return std::nullopt;
        }
    });
}

namespace {

model::Plan without_workouts(const model::Plan& plan) {
    model::Plan rest = plan;
    // Swapped, not cleared: a cleared vector would keep its capacity, the
    // very list of boxes a step should not pay for.
    std::vector<model::WorkoutBox>().swap(rest.m_workouts);
    return rest;
}

// Every field of the plan but its workouts; a new plan field belongs here.
bool same_apart_from_workouts(const model::Plan& a, const model::Plan& b) {
    return a.m_name == b.m_name && a.m_start == b.m_start && a.m_end == b.m_end &&
           a.m_competitions == b.m_competitions && a.m_block_metadata == b.m_block_metadata && a.m_notes == b.m_notes;
}

// Whether `step`, which leads back from `from`, leads back from `to` as
// well: `to` differs from `from` only in workouts the step replaces anyway,
// and in the plan's own fields only where the step brings back its own.
bool leads_back_from(const PlanStep& step, const model::Plan& from, const model::Plan& to) {
    const auto& before = from.m_workouts;
    const auto& after = to.m_workouts;
    if (before.size() != after.size() || before.size() < step.kept_front + step.kept_back) return false;
    if (!step.rest && !same_apart_from_workouts(from, to)) return false;
    for (std::size_t i = 0; i < step.kept_front; ++i)
        if (!before[i].shares_with(after[i])) return false;
    for (std::size_t i = before.size() - step.kept_back; i < before.size(); ++i)
        if (!before[i].shares_with(after[i])) return false;
    return true;
}

}  // namespace

PlanStep step_between(const model::Plan& from, const model::Plan& to) {
    const auto& before = from.m_workouts;
    const auto& after = to.m_workouts;
    const std::size_t shorter = std::min(before.size(), after.size());
    PlanStep step;
    while (step.kept_front < shorter && before[step.kept_front].shares_with(after[step.kept_front])) ++step.kept_front;
    while (step.kept_back < shorter - step.kept_front &&
           before[before.size() - 1 - step.kept_back].shares_with(after[after.size() - 1 - step.kept_back]))
        ++step.kept_back;
    step.middle.assign(after.begin() + static_cast<std::ptrdiff_t>(step.kept_front),
                       after.end() - static_cast<std::ptrdiff_t>(step.kept_back));
    if (!same_apart_from_workouts(from, to)) step.rest = without_workouts(to);
    return step;
}

model::Plan apply_step(const PlanStep& step, const model::Plan& from) {
    model::Plan to = step.rest ? *step.rest : without_workouts(from);
    const auto& before = from.m_workouts;
    to.m_workouts.reserve(step.kept_front + step.middle.size() + step.kept_back);
    to.m_workouts.insert(to.m_workouts.end(), before.begin(),
                         before.begin() + static_cast<std::ptrdiff_t>(step.kept_front));
    to.m_workouts.insert(to.m_workouts.end(), step.middle.begin(), step.middle.end());
    to.m_workouts.insert(to.m_workouts.end(), before.end() - static_cast<std::ptrdiff_t>(step.kept_back), before.end());
    return to;
}

void History::reset() {
    undo.clear();
    redo.clear();
    merge_key.reset();
    ++epoch;
    ++revision;
}

History::Before History::before(const std::optional<model::Plan>& current) const { return Before{current, epoch}; }

void History::after(Before before, const std::optional<model::Plan>& current, std::optional<MergeKey> key) {
    const bool comparable = before.plan && before.epoch == epoch;
    if (!comparable || !current || *current == *before.plan) {
        if (!key) merge_key.reset();
        return;
    }
    ++revision;
    redo.clear();
    if (key && merge_key == key && !undo.empty()) {
        // The top step led from the plan before this message; it now has to
        // start from the plan after it. Typing on in the same field touches
        // only what the step already brings back, and the step stays as it
        // is: a keystroke then costs no copy of the plan's workout list.
        if (!leads_back_from(undo.back(), *before.plan, *current))
            undo.back() = step_between(*current, apply_step(undo.back(), *before.plan));
    } else {
        undo.push_back(step_between(*current, *before.plan));
        if (undo.size() > kMaxUndoSteps) undo.erase(undo.begin());
    }
    merge_key = key;
}

namespace {

// Moves the plan one step along `from_stack`, leaving the way back on `to_stack`.
bool move_along(std::vector<PlanStep>& from_stack, std::vector<PlanStep>& to_stack,
                std::optional<model::Plan>& current) {
    if (!current || from_stack.empty()) return false;
    model::Plan next = apply_step(from_stack.back(), *current);
    from_stack.pop_back();
    to_stack.push_back(step_between(next, *current));
    current = std::move(next);
    return true;
}

}  // namespace

bool History::undo_into(std::optional<model::Plan>& current) {
    merge_key.reset();
    const bool moved = move_along(undo, redo, current);
    if (moved) ++revision;
    return moved;
}

bool History::redo_into(std::optional<model::Plan>& current) {
    merge_key.reset();
    const bool moved = move_along(redo, undo, current);
    if (moved) ++revision;
    return moved;
}

}  // namespace app

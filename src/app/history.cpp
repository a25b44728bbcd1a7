#include "app/history.h"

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

void History::reset() {
    undo.clear();
    redo.clear();
    merge_key.reset();
    ++epoch;
}

History::Before History::before(const std::optional<model::Plan>& current) const { return Before{current, epoch}; }

void History::after(Before before, const std::optional<model::Plan>& current, std::optional<MergeKey> key) {
    const bool comparable = before.plan && before.epoch == epoch;
    if (!comparable || !current || *current == *before.plan) {
        if (!key) merge_key.reset();
        return;
    }
    redo.clear();
    const bool merges = key && merge_key == key && !undo.empty();
    if (!merges) {
        undo.push_back(std::move(*before.plan));
        if (undo.size() > kMaxUndoSteps) undo.erase(undo.begin());
    }
    merge_key = key;
}

bool History::undo_into(std::optional<model::Plan>& current) {
    merge_key.reset();
    if (!current || undo.empty()) return false;
    redo.push_back(std::move(*current));
    current = std::move(undo.back());
    undo.pop_back();
    return true;
}

bool History::redo_into(std::optional<model::Plan>& current) {
    merge_key.reset();
    if (!current || redo.empty()) return false;
    undo.push_back(std::move(*current));
    current = std::move(redo.back());
    redo.pop_back();
    return true;
}

}  // namespace app

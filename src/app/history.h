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

// Undo and redo as whole-plan copies. A copy is cheap: workouts sit in
// copy-on-write boxes, so consecutive copies share every workout a change did
// not touch.
struct History {
    std::vector<model::Plan> undo;  // oldest first
    std::vector<model::Plan> redo;  // next redo last
    // Rises whenever the history is reset, so a message that replaced the
    // plan (new, open, close) records no step against the plan before it.
    std::uint64_t epoch = 0;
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

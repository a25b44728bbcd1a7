#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/find/find_messages.h"
#include "app/message_of.h"

namespace app {

// The find bar above the plan table: what is searched for, the workouts
// found (as of the last search, in table order) and the one shown.
struct FindState {
    bool open = false;
    std::string query;
    std::vector<std::size_t> matches;
    // Index into `matches`.
    std::optional<std::size_t> current;
    // Each Find command counts, so that asking again while the bar is open
    // brings the keyboard back to it.
    std::uint64_t focus_requests = 0;

    // The workout shown as the current match, if any.
    std::optional<std::size_t> current_workout() const;
};

// "3 of 17", "No matches", or nothing before anything is searched for.
std::string find_status(const FindState& find);

Task update(App& app, MessageOf<FindMessages> message);

}  // namespace app

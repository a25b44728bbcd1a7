#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/plan.h"
#include "util/date.h"

// Which planned workout a recorded run completes. The answer is a proposal
// for the user to confirm: several runs planned for one day leave the
// choice open.
namespace calculators {

// A recorded run as the matching sees it.
struct RunToMatch {
    // The local day it started on; nothing when the file does not say.
    std::optional<util::Date> day;
    std::uint64_t distance = 0;  // metres
};

struct RunProposal {
    // The RUN workouts planned for the run's day that link no file yet: AM
    // first, then PM, then Any, each in storage order.
    std::vector<std::size_t> candidates;
    // The candidate whose planned distance lies closest to the run's, the
    // earlier one on a tie; nothing without candidates.
    std::optional<std::size_t> proposed;

    bool operator==(const RunProposal&) const = default;
};

// One proposal per run, in the order of `runs`.
std::vector<RunProposal> propose_workouts(const std::vector<model::WorkoutBox>& workouts,
                                          std::span<const RunToMatch> runs);

}  // namespace calculators

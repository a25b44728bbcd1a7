#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/block_metadata.h"
#include "model/competition.h"
#include "model/workout.h"
#include "util/box.h"
#include "util/date.h"

namespace model {

// Workouts sit behind a Box so that the undo history's whole-plan copies
// share every workout a change did not touch. Read with `->`, write with
// `.edit()`.
using WorkoutBox = util::Box<Workout>;

struct Plan {
    std::string m_name;
    util::Date m_start = util::make_date(1970, 1, 1);
    util::Date m_end = util::make_date(1970, 1, 1);
    // Insertion order; a workout's index is its identity.
    std::vector<WorkoutBox> m_workouts;
    std::vector<Competition> m_competitions;
    // Only blocks whose status is not NORMAL have a record.
    std::vector<BlockMetadata> m_block_metadata;
    std::string m_notes;

    void set_block_status(std::uint32_t period, std::uint32_t block, BlockStatus status);

    bool operator==(const Plan&) const = default;
};

}  // namespace model

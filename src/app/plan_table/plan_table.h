#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "app/date_picker/date_picker.h"
#include "app/plan_table/plan_table_messages.h"
#include "app/message_of.h"
#include "app/task.h"
#include "calculators/blocks.h"
#include "util/date.h"

namespace app {

// A row the table is asked to bring into view: a block's header, or one of
// its workouts.
struct TableReveal {
    calculators::BlockKey block;
    std::optional<std::size_t> workout;
    // Each request counts, so that asking for the same row again scrolls
    // to it again.
    std::uint64_t serial = 0;
};

struct PlanTableState {
    std::set<std::uint32_t> collapsed_periods;
    std::set<std::pair<std::uint32_t, std::uint32_t>> collapsed_blocks;
    // Workout index -> its date pop-up is open.
    std::map<std::size_t, bool> open_date_pickers;
    std::optional<TableReveal> reveal;

    // Asks the table to scroll to the block's header, or to the workout in
    // it, expanding the period and the block so that the row is there.
    void bring_into_view(calculators::BlockKey block, std::optional<std::size_t> workout);
};

// Only a row of a workout the plan has opens its pop-up.
template <>
struct DatePickerOf<WorkoutRowPicker> {
    static void set_open(App& app, std::size_t workout, bool open);
    static void set_day(App& app, std::size_t workout, util::Date day);
};

// Reduces every message of the feature that does more than store a value.
Task update(App& app, MessageOf<PlanTableMessages> message);

}  // namespace app

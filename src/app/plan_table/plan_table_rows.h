#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "calculators/compliance.h"
#include "calculators/plan_filter.h"
#include "model/plan_choices.h"
#include "model/plan.h"
#include "util/date.h"

// The plan table as a flat list of rows, derived from the plan on every
// redraw: period headers, block headers under them, and each shown workout
// followed by its shown activities. Collapsed periods and blocks simply have
// no rows beneath them. The list is plain data so that the widget side can
// compare two lists and redraw only the rows that differ.
namespace app {

enum class TableRowKind : std::uint8_t {
    // The whole table when no workout passes the filter.
    NoWorkouts,
    Period,
    Block,
    Workout,
    Activity,
};

struct PlanTableRow {
    TableRowKind kind = TableRowKind::NoWorkouts;
    std::uint32_t period = 0;
    std::uint32_t block = 0;
    std::size_t workout = 0;   // index into the plan's workouts
    std::size_t activity = 0;  // index into that workout's activities

    // Period and block headers.
    bool collapsed = false;
    std::string volumes;
    util::Date block_start{};
    model::BlockStatus status = model::BlockStatus::Normal;

    // Workout and activity rows. Holding the box keeps the workout shared,
    // so any later edit of it copies on write: an unchanged pointer then
    // proves an unchanged workout, and comparing rows costs almost nothing.
    std::optional<model::WorkoutBox> shown;
    // Layout facts that change a row's height.
    bool date_picker_open = false;  // workout: its date pop-up is shown
    bool heart_rate_row = false;    // workout: the average heart rate line
    // Workout: how it went against its plan, as of the inputs' today. Worked
    // out while the rows are built, from that workout alone, so a keystroke
    // costs one workout's worth.
    calculators::Compliance compliance;
    bool found = false;            // workout: the find bar's current match
    bool separator_above = false;  // activity: first of a new part
    bool gap_below = false;        // last row of a workout entry

    const model::Workout& workout_value() const { return **shown; }
    const model::Activity& activity_value() const { return (*shown)->m_activities[activity]; }

    // Same place in the table with the same height: the row can be updated
    // in place rather than replaced.
    bool same_slot(const PlanTableRow& other) const;
    // An activity row compares only its activity: typing into the workout's
    // notes leaves the activity rows under it as they are.
    bool operator==(const PlanTableRow& other) const;
};

struct PlanTableInputs {
    const model::Plan& plan;
    const calculators::PlanFilter& filter;
    const std::set<std::uint32_t>& collapsed_periods;
    const std::set<std::pair<std::uint32_t, std::uint32_t>>& collapsed_blocks;
    const std::map<std::size_t, bool>& open_date_pickers;
    std::uint32_t days_in_block = 7;
    // The day a workout's compliance is judged on: before it, nothing done
    // is missed.
    util::Date today{};
    // The workout the find bar shows as its current match.
    std::optional<std::size_t> found_workout{};
};

std::vector<PlanTableRow> build_plan_table_rows(const PlanTableInputs& inputs);

// The freshly built rows of one workout whose edit left it in its place:
// they replace as many rows from `first` on.
struct WorkoutRows {
    std::size_t first = 0;
    std::vector<PlanTableRow> rows;
};

// A copy of everything build_plan_table_rows reads, so that a redraw can
// tell the rows would come out as they are and skip building them: a notice
// opening over a large plan changes nothing in the table. Workouts compare
// their boxes first, so an unchanged plan costs one pointer comparison per
// workout. Whatever the rows come to depend on must be held here too.
class PlanTableSource {
public:
    // `rows` are the rows built from `inputs`.
    PlanTableSource(const PlanTableInputs& inputs, std::span<const PlanTableRow> rows);
    bool matches(const PlanTableInputs& inputs) const;
    // When only some workouts changed, each keeping its place (its block,
    // its order in the block, its pass or fail of the filter, its volume and
    // the shape of its rows), the new rows of each; the source then stands
    // for `inputs`. A keystroke in a workout's field so costs that workout's
    // rows, not the table's. Nothing when the table has to be built again;
    // the source is then unchanged.
    std::optional<std::vector<WorkoutRows>> follow_workout_edits(const PlanTableInputs& inputs,
                                                                 std::span<const PlanTableRow> shown);

private:
    bool matches_apart_from_workouts(const PlanTableInputs& inputs) const;

    std::vector<model::WorkoutBox> m_workouts;
    // Per workout, the index of its first row, or kNoRows when the filter
    // or a collapsed period or block hides it.
    static constexpr std::size_t kNoRows = static_cast<std::size_t>(-1);
    std::vector<std::size_t> m_first_rows;
    util::Date m_start;
    util::Date m_end;
    std::vector<model::BlockMetadata> m_block_metadata;
    calculators::PlanFilter m_filter;
    std::set<std::uint32_t> m_collapsed_periods;
    std::set<std::pair<std::uint32_t, std::uint32_t>> m_collapsed_blocks;
    std::map<std::size_t, bool> m_open_date_pickers;
    std::uint32_t m_days_in_block;
    util::Date m_today;
    std::optional<std::size_t> m_found_workout;
};

// The activities of a workout that the filter lets through, as indices into
// its activity list, stably sorted by part (warm-up, main, cool-down, rest).
std::vector<std::size_t> shown_activities(const model::Workout& workout, const calculators::PlanFilter& filter);

// Whether the average heart rate can be entered on the workout's row: an
// endurance workout made of exactly one activity.
bool has_heart_rate_row(const model::Workout& workout);

}  // namespace app

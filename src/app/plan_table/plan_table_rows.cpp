/*
 * Flattens the plan into the rows the table shows: a header for each period and block, and each
 * workout followed by its activities, without what is collapsed or filtered out. PlanTableSource
 * remembers the inputs of such a list, to tell later whether it still fits or whether edits
 * touched only the edited workouts' own rows. Building afresh and patching both go through
 * add_workout_rows, so they give a workout the same rows.
 */
#include "app/plan_table/plan_table_rows.h"

#include <algorithm>

#include "calculators/block_summary.h"
#include "calculators/blocks.h"

namespace app {
namespace {

PlanTableRow header_row(TableRowKind kind, std::uint32_t period, std::uint32_t block, bool collapsed,
                        std::string volumes) {
    PlanTableRow row;
    row.kind = kind;
    row.period = period;
    row.block = block;
    row.collapsed = collapsed;
    row.volumes = std::move(volumes);
    return row;
}

PlanTableRow entry_row(TableRowKind kind, const calculators::WorkoutEntry& entry, const model::WorkoutBox& box) {
    PlanTableRow row;
    row.kind = kind;
    row.period = entry.workout->m_period_number;
    row.block = entry.workout->m_block_number;
    row.workout = entry.index;
    // Keeping the box lets a later comparison see through shares_with that the workout is the
    // same, without looking into it.
    row.shown = box;
    return row;
}

// One workout entry: its own row, then its activities, the last of all of
// them carrying the gap that separates it from the next workout.
void add_workout_rows(std::vector<PlanTableRow>& rows, const calculators::WorkoutEntry& entry,
                      const model::WorkoutBox& box, const PlanTableInputs& in) {
    PlanTableRow workout_row = entry_row(TableRowKind::Workout, entry, box);
    workout_row.heart_rate_row = has_heart_rate_row(*box);
    workout_row.compliance = calculators::workout_compliance(*box, in.today);
    workout_row.found = in.found_workout == entry.index;
    const auto picker = in.open_date_pickers.find(entry.index);
    // An entry in the map may also hold false, so finding one is not enough to call the pop-up
    // open.
    workout_row.date_picker_open = picker != in.open_date_pickers.end() && picker->second;
    rows.push_back(std::move(workout_row));
    const std::vector<std::size_t> activities = shown_activities(*box, in.filter);
    std::optional<model::ActivityPart> previous_part;
    for (const std::size_t index : activities) {
        PlanTableRow row = entry_row(TableRowKind::Activity, entry, box);
        row.activity = index;
        const model::ActivityPart part = box->m_activities[index].m_part;
        // The first activity has no previous part and so gets no separator. Parts A, A, B put one
        // above the third row only.
        row.separator_above = previous_part && *previous_part != part;
        previous_part = part;
        rows.push_back(std::move(row));
    }
    // When the filter shows no activity, this is the workout's own row.
    rows.back().gap_below = true;
}

}  // namespace

// Compares which row this is and how it is laid out, not the values it displays.
// follow_workout_edits replaces a row only by one for which this holds.
bool PlanTableRow::same_slot(const PlanTableRow& other) const {
    return kind == other.kind && period == other.period && block == other.block && workout == other.workout &&
           activity == other.activity && heart_rate_row == other.heart_rate_row &&
           separator_above == other.separator_above && gap_below == other.gap_below;
}

bool PlanTableRow::operator==(const PlanTableRow& other) const {
    if (!same_slot(other) || collapsed != other.collapsed || volumes != other.volumes ||
        block_start != other.block_start || status != other.status || date_picker_open != other.date_picker_open ||
        compliance != other.compliance || found != other.found || shown.has_value() != other.shown.has_value())
        return false;
    // Reached with both workouts present or both absent; headers have none, and a shared box means
    // equal contents, so neither needs the deep comparison.
    if (!shown || shown->shares_with(*other.shown)) return true;
    // An activity row depends on its own activity alone, so an edit to another activity of the
    // same workout leaves it equal.
    if (kind == TableRowKind::Activity) return activity_value() == other.activity_value();
    return *shown == *other.shown;
}

// A second activity takes the heart rate row away. As same_slot compares this flag, such an edit
// makes the table build its rows afresh.
bool has_heart_rate_row(const model::Workout& workout) {
    return workout.m_goal == model::WorkoutGoal::Endurance && workout.m_activities.size() == 1;
}

// Gives indexes into m_activities in display order, not in stored order.
std::vector<std::size_t> shown_activities(const model::Workout& workout, const calculators::PlanFilter& filter) {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < workout.m_activities.size(); ++i)
        if (filter.selects_activity(workout.m_activities[i])) shown.push_back(i);
    // The stable sort keeps the stored order within a part: with A before B, activities of parts
    // B, A, B give the indexes 1, 0, 2.
    std::stable_sort(shown.begin(), shown.end(), [&](std::size_t a, std::size_t b) {
        return workout.m_activities[a].m_part < workout.m_activities[b].m_part;
    });
    return shown;
}

std::vector<PlanTableRow> build_plan_table_rows(const PlanTableInputs& in) {
    const calculators::PlanGrouping grouping = calculators::group_workouts_by_period_and_block(in.plan, in.filter);
    std::vector<PlanTableRow> rows;
    if (grouping.empty()) {
        // With no workout to show, a single default row stands for the whole table.
        rows.emplace_back();
        return rows;
    }
    const calculators::BlockStartDates starts = calculators::compute_block_start_dates(in.plan, in.days_in_block);
    // Only a guess at the capacity, five rows for each workout and one for each period: 10
    // workouts in 2 periods reserve 52. A longer list still grows as needed.
    rows.reserve(in.plan.m_workouts.size() * 5 + grouping.size());
    for (const auto& [period, blocks] : grouping) {
        const bool period_collapsed = in.collapsed_periods.contains(period);
        rows.push_back(
            header_row(TableRowKind::Period, period, 0, period_collapsed, calculators::format_sport_volumes(blocks)));
        // The header is already in the list, so a collapsed period keeps its row and its volumes;
        // the same goes for a block below.
        if (period_collapsed) continue;
        for (const auto& [block, entries] : blocks) {
            const calculators::BlockKey key{period, block};
            const bool block_collapsed = in.collapsed_blocks.contains({period, block});
            PlanTableRow header = header_row(TableRowKind::Block, period, block, block_collapsed,
                                             calculators::format_sport_volumes(entries));
            const auto start = starts.find(key);
            // A block without a computed start date shows the start of the plan.
            header.block_start = start == starts.end() ? in.plan.m_start : start->second;
            header.status = calculators::block_status(in.plan, key);
            rows.push_back(std::move(header));
            if (block_collapsed) continue;
            for (const calculators::WorkoutEntry& entry : entries)
                add_workout_rows(rows, entry, in.plan.m_workouts[entry.index], in);
        }
    }
    return rows;
}

namespace {

// Whether a workout's edit leaves every row but its own as it was: it stays
// in its block and at its place there, passes or fails the filter as before
// and adds the same volume to its block's and its period's header.
bool stays_in_place(const model::Workout& before, const model::Workout& after, const calculators::PlanFilter& filter) {
    calculators::SportVolumes volume_before;
    volume_before.add(before);
    calculators::SportVolumes volume_after;
    volume_after.add(after);
    return calculators::block_key(before) == calculators::block_key(after) &&
           calculators::workout_order_key(before) == calculators::workout_order_key(after) &&
           filter.selects_workout(before) == filter.selects_workout(after) && volume_before == volume_after;
}

// The rows from `first` on that belong to the workout whose row it is.
std::size_t rows_of_workout(std::span<const PlanTableRow> rows, std::size_t first) {
    // Counting starts behind the workout's own row and stops at the next workout, at a header or
    // at the end of the list, so the result is at least 1.
    std::size_t end = first + 1;
    while (end < rows.size() && rows[end].kind == TableRowKind::Activity && rows[end].workout == rows[first].workout)
        ++end;
    return end - first;
}

}  // namespace

// Stores the inputs and, for each workout, the row it starts at. The rows have to be those built
// from the same inputs, or the stored positions would be wrong.
PlanTableSource::PlanTableSource(const PlanTableInputs& in, std::span<const PlanTableRow> rows)
    : m_workouts(in.plan.m_workouts),
      m_first_rows(in.plan.m_workouts.size(), kNoRows),
      m_start(in.plan.m_start),
      m_end(in.plan.m_end),
      m_block_metadata(in.plan.m_block_metadata),
      m_filter(in.filter),
      m_collapsed_periods(in.collapsed_periods),
      m_collapsed_blocks(in.collapsed_blocks),
      m_open_date_pickers(in.open_date_pickers),
      m_days_in_block(in.days_in_block),
      m_today(in.today),
      m_found_workout(in.found_workout) {
    // For rows Period, Block, Workout 3, Activity, Workout 0, entry 3 becomes 2 and entry 0
    // becomes 4. Workouts hidden by a collapse or the filter keep kNoRows.
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row].kind == TableRowKind::Workout && rows[row].workout < m_first_rows.size())
            m_first_rows[rows[row].workout] = row;
}

// Leaves out plan fields that are not stored here, such as the name, so renaming the plan does not
// make the rows outdated. An input that begins to affect the rows has to be stored and compared
// here too.
bool PlanTableSource::matches_apart_from_workouts(const PlanTableInputs& in) const {
    return m_days_in_block == in.days_in_block && m_today == in.today && m_found_workout == in.found_workout &&
           m_start == in.plan.m_start && m_end == in.plan.m_end && m_filter == in.filter &&
           m_collapsed_periods == in.collapsed_periods && m_collapsed_blocks == in.collapsed_blocks &&
           m_open_date_pickers == in.open_date_pickers && m_block_metadata == in.plan.m_block_metadata;
}

bool PlanTableSource::matches(const PlanTableInputs& in) const {
    return matches_apart_from_workouts(in) && m_workouts == in.plan.m_workouts;
}

// Gives the new rows of each edited workout with the position where they start, or nothing when
// the edits cannot be shown by replacing rows one for one. An empty list is a success: no visible
// row needs replacing.
std::optional<std::vector<WorkoutRows>> PlanTableSource::follow_workout_edits(const PlanTableInputs& in,
                                                                              std::span<const PlanTableRow> shown) {
    const auto& workouts = in.plan.m_workouts;
    // An added or removed workout shifts the indexes that the stored positions rely on.
    if (workouts.size() != m_workouts.size() || !matches_apart_from_workouts(in)) return std::nullopt;
    std::vector<std::size_t> edited;
    std::vector<WorkoutRows> rebuilt;
    for (std::size_t i = 0; i < workouts.size(); ++i) {
        // A box still shared with the stored one has not been edited, which spares comparing its
        // contents.
        if (workouts[i].shares_with(m_workouts[i])) continue;
        // Moving a workout from block 2 to block 3, for example, changes its block key and ends
        // the attempt here.
        if (!stays_in_place(*m_workouts[i], *workouts[i], in.filter)) return std::nullopt;
        edited.push_back(i);
        const std::size_t first = m_first_rows[i];
        // A hidden workout has no rows to replace, but it is already noted in `edited`, so its
        // stored copy is still brought up to date.
        if (first == kNoRows) continue;
        WorkoutRows rows{first, {}};
        add_workout_rows(rows.rows, {i, &*workouts[i]}, workouts[i], in);
        // Checks that `shown` has this workout where the stored position says, and that the number
        // of rows is unchanged. The bounds test has to come first, and the equal count keeps
        // `first + k` below within the list.
        if (first >= shown.size() || shown[first].kind != TableRowKind::Workout || shown[first].workout != i ||
            rows.rows.size() != rows_of_workout(shown, first))
            return std::nullopt;
        // Equal counts can hide a new order: an activity given another part may change places with
        // its neighbour.
        for (std::size_t k = 0; k < rows.rows.size(); ++k)
            if (!rows.rows[k].same_slot(shown[first + k])) return std::nullopt;
        rebuilt.push_back(std::move(rows));
    }
    // Done only after every edit has passed, so giving up above leaves the source as it was and
    // still matching the old rows.
    for (const std::size_t i : edited) m_workouts[i] = workouts[i];
    return rebuilt;
}

}  // namespace app

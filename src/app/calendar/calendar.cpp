#include "app/calendar/calendar.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/plan_table/workout_row_text.h"
#include "app/workout_dialogs/workout_selection.h"
#include "calculators/blocks.h"
#include "calculators/distances.h"
#include "calculators/duration_text.h"
#include "calculators/progress_text.h"

namespace app {
namespace {

std::string text(std::string_view view) { return std::string(view); }

std::string kilometres(std::uint64_t metres) { return fmt::format("{:.1f} km", static_cast<double>(metres) / 1000.0); }

// Over the repetitions of a run's activities; saturating, so a corrupt plan
// reads as huge rather than wrapping to a small volume.
template <class Metres>
std::uint64_t run_metres(const model::Workout& workout, Metres metres) {
    if (workout.m_type != model::WorkoutType::Run) return 0;
    std::uint64_t total = 0;
    for (const model::Activity& activity : workout.m_activities)
        total = calculators::saturating_add(total, metres(activity));
    return total;
}

std::uint64_t run_planned_metres(const model::Workout& workout) {
    return run_metres(workout, [](const model::Activity& a) { return calculators::planned_distance(a); });
}

std::uint64_t run_done_metres(const model::Workout& workout) {
    return run_metres(workout, [](const model::Activity& a) {
        return calculators::saturating_multiply(a.m_num_reps_completed, a.m_distance_covered);
    });
}

CalendarEntry workout_entry(const model::Workout& workout, std::size_t index, util::Date day, const model::Plan& plan,
                            std::uint32_t days_in_block, util::Date today) {
    std::string detail;
    if (workout.m_session_slot != model::SessionSlot::Any)
        detail += text(model::display_text(workout.m_session_slot)) + " / ";
    detail +=
        "Period " + std::to_string(workout.m_period_number) + " / Block " + std::to_string(workout.m_block_number);
    if (workout.m_kind != model::WorkoutKind::Regular) detail += " / " + text(model::display_text(workout.m_kind));
    detail += " / Date Block " + std::to_string(date_block_number(plan.m_start, day, days_in_block));
    std::string chip_title = workout_title(workout);
    const std::string distance = kilometres(calculators::planned_distance(workout));
    const std::string time = calculators::format_duration(planned_duration(workout));
    std::string title = "Workout: " + chip_title;
    const calculators::Compliance compliance = calculators::workout_compliance(workout, today);
    std::string accessible_name = title + ", on " + util::format_iso_date(day) + ", " + distance + ", " + time;
    if (std::string mark = calculators::compliance_description(compliance); !mark.empty())
        accessible_name += ", " + mark;
    return CalendarEntry{
        .ref = {.competition = false, .index = index},
        .title = std::move(title),
        .detail = std::move(detail),
        .chip_title = std::move(chip_title),
        .chip_detail = distance + " · " + time,
        .accessible_name = std::move(accessible_name),
        .run_planned_metres = run_planned_metres(workout),
        .run_done_metres = run_done_metres(workout),
        .block_number = workout.m_block_number,
        .date = day,
        .session_slot = workout.m_session_slot,
        .compliance = compliance,
    };
}

CalendarEntry competition_entry(const model::Competition& competition, std::size_t index) {
    std::string detail = text(model::display_text(competition.m_importance));
    if (std::string summary = competition.disciplines_summary(); !summary.empty()) detail += " / " + summary;
    std::string title = "Competition: " + competition.m_name;
    std::string accessible_name = title + ", on " + util::format_iso_date(competition.m_date);
    return CalendarEntry{
        .ref = {.competition = true, .index = index},
        .title = std::move(title),
        .detail = std::move(detail),
        .chip_title = competition.m_name,
        .chip_detail = {},
        .accessible_name = std::move(accessible_name),
        .block_number = std::nullopt,
        .date = competition.m_date,
        .session_slot = model::SessionSlot::Any,
        .compliance = {},
    };
}

// Competitions before workouts, then AM, PM, Any; std::string compares bytes
// as unsigned characters.
bool entry_before(const CalendarEntry& a, const CalendarEntry& b) {
    if (a.date != b.date) return a.date < b.date;
    if (a.ref.competition != b.ref.competition) return a.ref.competition;
    if (a.session_slot != b.session_slot) return a.session_slot < b.session_slot;
    return a.title < b.title;
}

std::span<const CalendarEntry>::iterator first_on_or_after(std::span<const CalendarEntry> sorted, util::Date day) {
    return std::partition_point(sorted.begin(), sorted.end(),
                                [day](const CalendarEntry& entry) { return entry.date < day; });
}

// Lookups are binary searches in the sorted entries, so a month costs the
// same whatever the plan's size; only the entries shown are copied.
CalendarDay calendar_day(std::span<const CalendarEntry> on_day, util::Date date, util::Date selected_day,
                         util::Date today) {
    CalendarDay day;
    day.date = date;
    day.entry_count = on_day.size();
    const unsigned day_of_month = static_cast<unsigned>(date.day());
    day.label = std::to_string(day_of_month);
    if (!on_day.empty()) day.label += " (" + std::to_string(on_day.size()) + ")";
    day.accessible_name = util::format_iso_date(date) + ", " + day.label;
    const std::size_t listed = std::min(on_day.size(), kMaxChipsPerDay);
    day.entries.assign(on_day.begin(), on_day.begin() + static_cast<std::ptrdiff_t>(listed));
    for (std::size_t i = 0; i < listed; ++i) day.accessible_name += (i == 0 ? ": " : "; ") + on_day[i].title;
    if (on_day.size() > listed) day.accessible_name += ", and " + std::to_string(on_day.size() - listed) + " more";

    std::optional<std::uint32_t> lowest_block;
    for (const CalendarEntry& entry : on_day)
        if (entry.block_number && (!lowest_block || *entry.block_number < *lowest_block))
            lowest_block = entry.block_number;
    if (date == selected_day) {
        day.shade = DayShade::Selected;
    } else if (lowest_block) {
        day.shade = DayShade::BlockTint;
        day.tint_row = block_tint_row(*lowest_block);
    } else if (!on_day.empty()) {
        day.shade = DayShade::Weak;
    }
    day.is_today = date == today;
    return day;
}

// The week row whose Monday lies `offset` days from the month's first day;
// the first row's Monday may lie in the month before.
CalendarWeek calendar_week(std::span<const CalendarEntry> sorted, util::Date first_day, std::int64_t offset) {
    std::uint64_t planned = 0;
    std::uint64_t done = 0;
    for (std::int64_t d = offset; d < offset + 7; ++d) {
        const std::optional<util::Date> date = util::add_days(first_day, d);
        if (!date) continue;
        for (const CalendarEntry& entry : entries_on(sorted, *date)) {
            planned = calculators::saturating_add(planned, entry.run_planned_metres);
            done = calculators::saturating_add(done, entry.run_done_metres);
        }
    }
    return {.planned = kilometres(planned) + " planned", .done = kilometres(done) + " done"};
}

}  // namespace

std::vector<CalendarEntry> calendar_entries(const model::Plan& plan, std::uint32_t days_in_block, util::Date today) {
    std::vector<CalendarEntry> entries;
    entries.reserve(plan.m_workouts.size() + plan.m_competitions.size());
    for (std::size_t i = 0; i < plan.m_workouts.size(); ++i)
        if (const model::Workout& workout = *plan.m_workouts[i]; workout.m_planned_date)
            entries.push_back(workout_entry(workout, i, *workout.m_planned_date, plan, days_in_block, today));
    for (std::size_t i = 0; i < plan.m_competitions.size(); ++i)
        entries.push_back(competition_entry(plan.m_competitions[i], i));
    std::stable_sort(entries.begin(), entries.end(), entry_before);
    return entries;
}

std::uint64_t date_block_number(util::Date plan_start, util::Date day, std::uint32_t days_in_block) {
    if (day < plan_start) return 1;
    const auto days = static_cast<std::uint64_t>(util::days_between(plan_start, day));
    return days / calculators::effective_days_in_block(days_in_block) + 1;
}

std::span<const CalendarEntry> entries_on(std::span<const CalendarEntry> sorted, util::Date day) {
    const auto first = first_on_or_after(sorted, day);
    const auto last =
        std::partition_point(first, sorted.end(), [day](const CalendarEntry& entry) { return entry.date == day; });
    return {first, last};
}

std::size_t block_tint_row(std::uint32_t block) {
    return block == 0 ? 0 : static_cast<std::size_t>((block - 1) % kBlockTintCount);
}

CalendarMonth calendar_month(std::span<const CalendarEntry> sorted, util::Date month, util::Date selected_day,
                             util::Date today) {
    CalendarMonth grid;
    grid.first_day = util::calendar_month_start(month);
    grid.leading_blanks = util::weekday_from_monday(grid.first_day);
    const unsigned length = util::days_in_month(grid.first_day);
    grid.week_rows = (grid.leading_blanks + length + 6) / 7;
    grid.days.reserve(length);
    for (unsigned d = 1; d <= length; ++d) {
        const util::Date date{grid.first_day.year(), grid.first_day.month(), std::chrono::day{d}};
        grid.days.push_back(calendar_day(entries_on(sorted, date), date, selected_day, today));
    }
    grid.weeks.reserve(grid.week_rows);
    for (unsigned row = 0; row < grid.week_rows; ++row)
        grid.weeks.push_back(
            calendar_week(sorted, grid.first_day,
                          static_cast<std::int64_t>(row) * 7 - static_cast<std::int64_t>(grid.leading_blanks)));
    return grid;
}

util::Date first_entry_day_in_month(std::span<const CalendarEntry> sorted, util::Date month) {
    const util::Date first = util::calendar_month_start(month);
    const auto entry = first_on_or_after(sorted, first);
    if (entry != sorted.end() && util::calendar_month_start(entry->date) == first) return entry->date;
    return first;
}

util::Date calendar_start_day(const model::Plan* plan, util::Date today) {
    if (!plan) return today;
    std::optional<util::Date> earliest;
    const auto consider = [&earliest](util::Date day) {
        if (!earliest || day < *earliest) earliest = day;
    };
    for (const model::WorkoutBox& workout : plan->m_workouts)
        if (workout->m_planned_date) consider(*workout->m_planned_date);
    for (const model::Competition& competition : plan->m_competitions) consider(competition.m_date);
    return earliest.value_or(today);
}

}  // namespace app

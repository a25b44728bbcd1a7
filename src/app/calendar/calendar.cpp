#include "app/calendar/calendar.h"

#include <algorithm>

#include "calculators/blocks.h"

namespace app {
namespace {

std::string text(std::string_view view) { return std::string(view); }

CalendarEntry workout_entry(const model::Workout& workout, util::Date day, const model::Plan& plan,
                            std::uint32_t days_in_block, util::Date today) {
    std::string detail;
    if (workout.m_session_slot != model::SessionSlot::Any)
        detail += text(model::display_text(workout.m_session_slot)) + " / ";
    detail +=
        "Period " + std::to_string(workout.m_period_number) + " / Block " + std::to_string(workout.m_block_number);
    if (workout.m_kind != model::WorkoutKind::Regular) detail += " / " + text(model::display_text(workout.m_kind));
    detail += " / Date Block " + std::to_string(date_block_number(plan.m_start, day, days_in_block));
    return CalendarEntry{
        .title =
            "Workout: " + text(model::display_text(workout.m_type)) + " / " + text(model::display_text(workout.m_goal)),
        .detail = std::move(detail),
        .block_number = workout.m_block_number,
        .date = day,
        .is_competition = false,
        .session_slot = workout.m_session_slot,
        .compliance = calculators::workout_compliance(workout, today),
    };
}

CalendarEntry competition_entry(const model::Competition& competition) {
    std::string detail = text(model::display_text(competition.m_importance));
    if (std::string summary = competition.disciplines_summary(); !summary.empty()) detail += " / " + summary;
    return CalendarEntry{
        .title = "Competition: " + competition.m_name,
        .detail = std::move(detail),
        .block_number = std::nullopt,
        .date = competition.m_date,
        .is_competition = true,
        .session_slot = model::SessionSlot::Any,
        .compliance = {},
    };
}

// Competitions before workouts, then AM, PM, Any; std::string compares bytes
// as unsigned characters.
bool entry_before(const CalendarEntry& a, const CalendarEntry& b) {
    if (a.date != b.date) return a.date < b.date;
    if (a.is_competition != b.is_competition) return a.is_competition;
    if (a.session_slot != b.session_slot) return a.session_slot < b.session_slot;
    return a.title < b.title;
}

std::span<const CalendarEntry>::iterator first_on_or_after(std::span<const CalendarEntry> sorted, util::Date day) {
    return std::partition_point(sorted.begin(), sorted.end(),
                                [day](const CalendarEntry& entry) { return entry.date < day; });
}

}  // namespace

std::vector<CalendarEntry> calendar_entries(const model::Plan& plan, std::uint32_t days_in_block, util::Date today) {
    std::vector<CalendarEntry> entries;
    entries.reserve(plan.m_workouts.size() + plan.m_competitions.size());
    for (const model::WorkoutBox& workout : plan.m_workouts)
        if (workout->m_planned_date)
            entries.push_back(workout_entry(*workout, *workout->m_planned_date, plan, days_in_block, today));
    for (const model::Competition& competition : plan.m_competitions) entries.push_back(competition_entry(competition));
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

    // The entries are sorted by day, so one walk from the month's first entry
    // hands every day its own, whatever the plan's size.
    auto next = first_on_or_after(sorted, grid.first_day);
    for (unsigned d = 1; d <= length; ++d) {
        CalendarDay day;
        day.date = util::Date{grid.first_day.year(), grid.first_day.month(), std::chrono::day{d}};
        std::size_t count = 0;
        std::optional<std::uint32_t> lowest_block;
        for (; next != sorted.end() && next->date == day.date; ++next) {
            if (count++ == 0) day.first_title = next->title;
            if (next->block_number && (!lowest_block || *next->block_number < *lowest_block))
                lowest_block = next->block_number;
        }
        day.label = std::to_string(d);
        if (count > 0) day.label += " (" + std::to_string(count) + ")";
        if (day.date == selected_day) {
            day.shade = DayShade::Selected;
        } else if (lowest_block) {
            day.shade = DayShade::BlockTint;
            day.tint_row = block_tint_row(*lowest_block);
        } else if (count > 0) {
            day.shade = DayShade::Weak;
        }
        day.is_today = day.date == today;
        grid.days.push_back(std::move(day));
    }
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

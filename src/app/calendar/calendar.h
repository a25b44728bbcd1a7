#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/calendar/calendar_messages.h"
#include "calculators/compliance.h"
#include "model/plan.h"
#include "model/plan_choices.h"
#include "util/date.h"

// The month calendar: the plan's dated workouts and its competitions as
// entries on days, and one month of them laid out as a grid of days. All of
// it is derived from the plan; only the sorted entries are kept between
// drawings (CalendarIndex), until the plan changes.
namespace app {

struct CalendarEntry {
    CalendarEntryRef ref;
    std::string title;
    std::string detail;
    // What a day's chip shows: the title without its kind ("Run / Speed",
    // "Riverside 10K") and, for workouts, the planned distance and time
    // ("10.0 km · 50:00").
    std::string chip_title;
    std::string chip_detail;
    // The title, the day and for workouts the distance and time, for the
    // tooltip and screen readers.
    std::string accessible_name;
    // A run's repetitions × distance, planned and done; 0 for other sports
    // and for competitions.
    std::uint64_t run_planned_metres = 0;
    std::uint64_t run_done_metres = 0;
    // Absent for competitions.
    std::optional<std::uint32_t> block_number;
    util::Date date{};
    model::SessionSlot session_slot = model::SessionSlot::Any;
    // None for competitions.
    calculators::Compliance compliance;

    bool operator==(const CalendarEntry&) const = default;
};

// Every dated workout and every competition, by day; on one day competitions
// come first, then AM, PM and Any sessions, then titles in byte order. Each
// workout carries its compliance as of `today`.
std::vector<CalendarEntry> calendar_entries(const model::Plan& plan, std::uint32_t days_in_block, util::Date today);

// In which block a day lies by the calendar alone, counted from 1 at the
// plan's start; days before the start count as the first block.
std::uint64_t date_block_number(util::Date plan_start, util::Date day, std::uint32_t days_in_block);

// The entries of one day, a slice of `sorted`.
std::span<const CalendarEntry> entries_on(std::span<const CalendarEntry> sorted, util::Date day);

// Blocks take turns through eight tints; block 0 shares the first with block 1.
inline constexpr std::size_t kBlockTintCount = 8;
std::size_t block_tint_row(std::uint32_t block);

// How a day's cell is filled: the selected day stands out, a day with
// workouts takes the tint of its lowest block, a day with only competitions
// a weak fill, an empty day none.
enum class DayShade : std::uint8_t { None, Weak, BlockTint, Selected };

// A day lists at most this many of its entries; the agenda has them all.
inline constexpr std::size_t kMaxChipsPerDay = 8;

struct CalendarDay {
    util::Date date{};
    // The day of the month, with the number of entries when there are any:
    // "14" or "14 (2)".
    std::string label;
    // "2026-01-06, 6 (1): Workout: Run / Speed"; further titles follow
    // after "; ", and past the listed entries ", and 12 more".
    std::string accessible_name;
    // The first entries of the day, in day order, and how many there are in
    // all.
    std::vector<CalendarEntry> entries;
    std::size_t entry_count = 0;
    DayShade shade = DayShade::None;
    std::size_t tint_row = 0;
    bool is_today = false;

    bool operator==(const CalendarDay&) const = default;
};

// The run volume of one week row, Monday to Sunday, days of the
// neighbouring months included: "42.0 km planned", "38.5 km done".
struct CalendarWeek {
    std::string planned;
    std::string done;

    bool operator==(const CalendarWeek&) const = default;
};

// One month as the grid shows it, weeks starting on Monday.
struct CalendarMonth {
    util::Date first_day{};
    // Empty cells before the first day.
    unsigned leading_blanks = 0;
    unsigned week_rows = 0;
    // One per day of the month.
    std::vector<CalendarDay> days;
    // One per week row.
    std::vector<CalendarWeek> weeks;

    bool operator==(const CalendarMonth&) const = default;
};

CalendarMonth calendar_month(std::span<const CalendarEntry> sorted, util::Date month, util::Date selected_day,
                             util::Date today);

// The day a month opens on when stepping to it: the first entry's day, or
// the 1st when the month has none.
util::Date first_entry_day_in_month(std::span<const CalendarEntry> sorted, util::Date month);

// The day the calendar opens on: the earliest dated workout or competition,
// or `today` when there is none.
util::Date calendar_start_day(const model::Plan* plan, util::Date today);

}  // namespace app

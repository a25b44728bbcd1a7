#pragma once

#include <optional>
#include <span>
#include <string>

#include "calculators/compliance.h"
#include "calculators/fitness_series.h"
#include "calculators/threshold_pace.h"
#include "calculators/weekly_volume.h"
#include "util/duration.h"

// The sentences the progress views print, the same in the window and on
// the command line.
namespace calculators {

// "MM:SS" with as many minutes as it takes.
std::string minutes_seconds_text(util::Duration pace);

// A whole number with its sign: "+7", "-12", "0".
std::string signed_whole_text(double value);

// "Today: fitness 42, fatigue 50, form -8", or a note when today lies
// outside the plan's days.
std::string today_text(const std::optional<DayFigures>& today);

// "2026-03-03: load 80, fitness 42, fatigue 50, form -8".
std::string day_text(const DayFigures& day);

// "Week of 2026-03-02: Run 38.2 of 42.0 km, 3:40 of 4:00 h; Strength 0:45 of
// 0:45 h": what each of `sports` did of its plan, completed first.
std::string week_text(const WeekVolume& week, std::span<const model::WorkoutType> sports);

// "Form on race day: +7", or a note when the race lies outside the plan's days.
std::string race_day_text(std::optional<double> form);

// "Threshold pace 04:10 /km from your personal best", or a hint where to
// set one.
std::string threshold_text(const ThresholdPace& threshold);

// The mark's symbol alone, "✓" or "✗", where there is no room for more;
// empty for None.
const char* compliance_symbol(ComplianceMark mark);

// A workout's mark as the table, the calendar and the page show it beside
// the colour: a symbol and the percent or the state, "✓ 101 %", "✗ missed";
// empty for None.
std::string compliance_mark_text(const Compliance& compliance);

// The mark spelt out for screen readers: "Compliance green: done 101 % of the
// plan"; empty for None.
std::string compliance_description(const Compliance& compliance);

// "Compliance: 3 green, 1 yellow, 0 red, 2 missed, 10 planned, 0 unplanned, 1 none".
std::string compliance_counts_text(std::span<const Compliance> compliance);

}  // namespace calculators

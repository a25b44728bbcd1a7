#pragma once

#include <optional>
#include <span>
#include <string>

#include "calculators/compliance.h"
#include "calculators/fitness_series.h"
#include "calculators/threshold_pace.h"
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

// "Form on race day: +7", or a note when the race lies outside the plan's days.
std::string race_day_text(std::optional<double> form);

// "Threshold pace 04:10 /km from your personal best", or a hint where to
// set one.
std::string threshold_text(const ThresholdPace& threshold);

// "Compliance: 3 green, 1 yellow, 0 red, 2 missed, 10 planned, 0 unplanned, 1 none".
std::string compliance_counts_text(std::span<const Compliance> compliance);

}  // namespace calculators

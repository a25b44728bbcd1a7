#include "calculators/progress_text.h"

#include <array>
#include <cstddef>

#include <fmt/format.h>

#include "calculators/rounding.h"

namespace calculators {

std::string minutes_seconds_text(util::Duration pace) {
    const std::int64_t seconds = pace.is_negative() ? 0 : pace.whole_seconds();
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string signed_whole_text(double value) {
    const std::int64_t whole = round_saturating(value);
    return whole > 0 ? fmt::format("+{}", whole) : fmt::format("{}", whole);
}

std::string today_text(const std::optional<DayFigures>& today) {
    if (!today) return "Today: no figures, today lies outside the plan's days";
    return fmt::format("Today: fitness {}, fatigue {}, form {}", round_saturating(today->fitness),
                       round_saturating(today->fatigue), signed_whole_text(today->form));
}

std::string day_text(const DayFigures& day) {
    return fmt::format("{}: load {}, fitness {}, fatigue {}, form {}", util::format_iso_date(day.date),
                       round_saturating(day.load), round_saturating(day.fitness), round_saturating(day.fatigue),
                       signed_whole_text(day.form));
}

namespace {

// "3:40", hours and minutes.
std::string hours_minutes_text(double hours) {
    constexpr double kMinutesPerHour = 60;
    const std::int64_t minutes = round_saturating(hours * kMinutesPerHour);
    return fmt::format("{}:{:02}", minutes / 60, minutes % 60);
}

}  // namespace

std::string week_text(const WeekVolume& week, std::span<const model::WorkoutType> sports) {
    std::string text = "Week of " + util::format_iso_date(week.start) + ":";
    const char* separator = " ";
    for (const model::WorkoutType sport : sports) {
        const Volume& v = week.by_sport[static_cast<std::size_t>(sport)];
        if (v == Volume{}) continue;
        text += separator;
        text += model::display_text(sport);
        if (v.planned_km > 0 || v.completed_km > 0)
            text += fmt::format(" {:.1f} of {:.1f} km,", v.completed_km, v.planned_km);
        text += fmt::format(" {} of {} h", hours_minutes_text(v.completed_hours), hours_minutes_text(v.planned_hours));
        separator = "; ";
    }
    if (text.back() == ':') text += " nothing planned or done";
    return text;
}

std::string race_day_text(std::optional<double> form) {
    if (!form) return "Form on race day: none, the race lies outside the plan's days";
    return "Form on race day: " + signed_whole_text(*form);
}

std::string threshold_text(const ThresholdPace& threshold) {
    if (!threshold.pace)
        return "No threshold pace: set a personal best or a 3 mmol lactate pace in the profile; loads follow each "
               "activity's intensity";
    return fmt::format("Threshold pace {} /km from {}", minutes_seconds_text(*threshold.pace),
                       model::display_text(threshold.source));
}

const char* compliance_symbol(ComplianceMark mark) {
    switch (mark) {
        case ComplianceMark::Green: return "✓";
        case ComplianceMark::Yellow: return "~";
        case ComplianceMark::Red:
        case ComplianceMark::Missed: return "✗";
        case ComplianceMark::Planned: return "○";
        case ComplianceMark::Unplanned: return "+";
        case ComplianceMark::None: return "";
    }
    return "";
}

namespace {

// "101 %" for the marks that compare, otherwise the mark's name.
std::string compliance_state_text(const Compliance& c) {
    if (c.mark == ComplianceMark::Missed || !c.percent) return std::string(model::to_json_spelling(c.mark));
    return fmt::format("{} %", *c.percent);
}

}  // namespace

std::string compliance_mark_text(const Compliance& compliance) {
    if (compliance.mark == ComplianceMark::None) return {};
    return fmt::format("{} {}", compliance_symbol(compliance.mark), compliance_state_text(compliance));
}

std::string compliance_description(const Compliance& compliance) {
    const auto name = model::to_json_spelling(compliance.mark);
    switch (compliance.mark) {
        case ComplianceMark::Green:
        case ComplianceMark::Yellow:
        case ComplianceMark::Red:
            return fmt::format("Compliance {}: done {} % of the plan", name, compliance.percent.value_or(0));
        case ComplianceMark::Missed: return "Compliance missed: nothing done and the day has passed";
        case ComplianceMark::Planned: return "Compliance planned: nothing done yet";
        case ComplianceMark::Unplanned: return "Compliance unplanned: done without anything planned";
        case ComplianceMark::None: return {};
    }
    return {};
}

std::string compliance_counts_text(std::span<const Compliance> compliance) {
    constexpr auto kMarks = model::all_values<ComplianceMark>();
    std::array<std::size_t, kMarks.size()> counts{};
    for (const Compliance& c : compliance) ++counts[static_cast<std::size_t>(c.mark)];
    std::string text = "Compliance:";
    for (std::size_t i = 0; i < kMarks.size(); ++i)
        text += fmt::format("{} {} {}", i == 0 ? "" : ",", counts[i], model::to_json_spelling(kMarks[i]));
    return text;
}

}  // namespace calculators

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

#include "model/workout.h"

#include "util/text.h"

namespace model {

std::string Workout::print_summary() const {
    std::string summary = std::string(display_text(m_goal)) + " " + std::string(display_text(m_type));
    if (m_activities.empty()) return summary;

    // Long double keeps the metre total exact well past what any plan holds.
    long double metres = 0;
    util::Duration duration;
    for (const Activity& activity : m_activities) {
        metres += static_cast<long double>(activity.m_num_reps) * static_cast<long double>(activity.m_distance);
        duration += activity.m_duration;
    }
    summary += " (" + std::to_string(m_activities.size()) + " activities, " +
               util::shortest_decimal(static_cast<double>(metres / 1000)) + " km, " +
               std::to_string(duration.whole_minutes()) + " min)";
    return summary;
}

std::optional<std::string> Workout::planned_date_label() const {
    if (!m_planned_date) return std::nullopt;
    std::string label = util::format_iso_date(*m_planned_date);
    if (m_session_slot != SessionSlot::Any) label += " " + std::string(display_text(m_session_slot));
    return label;
}

}  // namespace model

#include "app/workout_dialogs/workout_selection.h"

#include "util/text.h"
#include "util/unsigned_text.h"

namespace app {

std::string workout_title(const model::Workout& workout) {
    return std::string(model::display_text(workout.m_type)) + " / " + std::string(model::display_text(workout.m_goal));
}

std::string workout_selection_label(std::size_t index, const model::Workout& workout) {
    return std::to_string(index + 1) + ": " + workout_title(workout) + " / " +
           workout.planned_date_label().value_or("No date");
}

std::optional<std::size_t> parse_workout_selection_index(std::string_view label) {
    const auto n = util::parse_unsigned_allowing_plus<std::size_t>(util::trim(label.substr(0, label.find(':'))));
    if (!n || *n == 0) return std::nullopt;
    return *n - 1;
}

std::string date_button_label(const std::optional<util::Date>& date) {
    return date ? util::format_iso_date(*date) : "Select Date";
}

}  // namespace app

#include "calculators/plan_search.h"

#include <algorithm>
#include <string>

#include "util/text.h"

namespace calculators {
namespace {

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool contains_folded(std::string_view text, std::string_view folded_query) {
    const auto found = std::search(text.begin(), text.end(), folded_query.begin(), folded_query.end(),
                                   [](char a, char b) { return folded(a) == b; });
    return found != text.end();
}

bool workout_matches(const model::Workout& workout, std::string_view folded_query) {
    const auto has = [&](std::string_view text) { return contains_folded(text, folded_query); };
    if (has(model::display_text(workout.m_type)) || has(model::display_text(workout.m_goal)) ||
        has(model::display_text(workout.m_kind)) || has(workout.m_notes))
        return true;
    if (const auto day = workout.planned_date_label(); day && has(*day)) return true;
    return std::any_of(workout.m_activities.begin(), workout.m_activities.end(),
                       [&](const model::Activity& activity) { return has(activity.m_notes); });
}

}  // namespace

std::vector<std::size_t> find_workouts(const model::Plan& plan, const PlanFilter& filter, std::string_view query) {
    std::string folded_query(util::trim(query));
    std::transform(folded_query.begin(), folded_query.end(), folded_query.begin(), folded);
    std::vector<std::size_t> found;
    if (folded_query.empty()) return found;
    for (const auto& [period, blocks] : group_workouts_by_period_and_block(plan, filter))
        for (const auto& [block, entries] : blocks)
            for (const WorkoutEntry& entry : entries)
                if (workout_matches(*entry.workout, folded_query)) found.push_back(entry.index);
    return found;
}

std::optional<BlockKey> block_holding(const model::Plan& plan, std::uint32_t days_in_block, util::Date day) {
    for (const auto& [key, span] : compute_block_spans(compute_block_start_dates(plan, days_in_block), plan.m_end))
        if (span.contains(day)) return key;
    return std::nullopt;
}

}  // namespace calculators

#include "model/part_order.h"

#include <algorithm>

namespace model {

std::vector<const model::Activity*> activities_in_part_order(const model::Workout& workout) {
    std::vector<const model::Activity*> ordered;
    ordered.reserve(workout.m_activities.size());
    for (const model::Activity& activity : workout.m_activities) ordered.push_back(&activity);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const model::Activity* a, const model::Activity* b) { return a->m_part < b->m_part; });
    return ordered;
}

}  // namespace model

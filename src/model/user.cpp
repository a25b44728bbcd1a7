#include "model/user.h"

namespace model {

std::vector<TrainingZone> default_training_zones() {
    std::vector<TrainingZone> zones;
    for (std::uint8_t number = 1; number <= 5; ++number) {
        TrainingZone zone;
        zone.m_zone = number;
        zones.push_back(std::move(zone));
    }
    return zones;
}

}  // namespace model

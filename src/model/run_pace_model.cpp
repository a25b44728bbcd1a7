#include "model/run_pace_model.h"

namespace model {

RunPaceModel RunPaceModel::defaults() {
    RunPaceModel model;
    for (std::string_view from : kRaceDistanceLabels)
        for (std::string_view to : kRaceDistanceLabels)
            model.run_pace_estimate_factors.emplace(std::string(from) + "-" + std::string(to), 1.0f);
    return model;
}

}  // namespace model

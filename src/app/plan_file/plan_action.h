#pragma once

#include <cstdint>

namespace app {

// The actions that would throw away unsaved changes; each waits behind the
// "Save Changes?" prompt while the plan is dirty.
enum class PlanAction : std::uint8_t { NewPlan, OpenPlan, ClosePlan, Quit };

}  // namespace app

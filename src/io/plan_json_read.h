#pragma once

// The two readers behind io::parse_plan_json, apart for the tests that hold
// them to each other: the fast one through simdjson's DOM, and the On-Demand
// one that decides what a plan file is and explains every failure.

#include <optional>
#include <string_view>

#include "model/plan.h"
#include "util/result.h"

namespace io {

// The plan, or nothing where the fast reader declines. Whatever it reads,
// parse_plan_json_on_demand reads to the same plan.
std::optional<model::Plan> parse_plan_json_dom(std::string_view bytes);

util::Result<model::Plan> parse_plan_json_on_demand(std::string_view bytes);

}  // namespace io

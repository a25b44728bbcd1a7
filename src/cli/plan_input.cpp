/*
 * Loads the plan for a command and puts the path in front of the loader's message.
 */
#include "cli/plan_input.h"

#include "io/plan_file.h"

namespace cli {

util::Result<model::Plan> read_plan(const std::string& path) {
    auto plan = io::load_plan_from_json(path);
    if (!plan) return util::fail("could not read the plan " + path + ": " + plan.message());
    return plan;
}

}  // namespace cli

#pragma once

#include <string>
#include <string_view>

#include "model/plan.h"
#include "util/result.h"

namespace io {

// Reads a plan file. Fails with "selected item is a folder, not a plan file"
// for a folder and "file is empty" for an empty file; any other failure
// carries the system's or the JSON reader's message.
util::Result<model::Plan> load_plan_from_json(const std::string& path);

// What a failed read met, for the sentence a person reads before the
// reader's located detail.
enum class PlanFileProblem { CannotRead, NotJson, NotAPlan };

struct LoadedPlan {
    util::Result<model::Plan> result;
    PlanFileProblem problem = PlanFileProblem::CannotRead;  // meaningful only on error
};

LoadedPlan load_plan_file(const std::string& path);

// Writes the plan compactly. The old file stays whole unless the new one was
// written completely.
util::Status save_plan_to_json(const std::string& path, const model::Plan& plan);

// The plan file's text form, without touching the disk.
util::Result<model::Plan> parse_plan_json(std::string_view bytes);
std::string plan_to_json(const model::Plan& plan);

}  // namespace io

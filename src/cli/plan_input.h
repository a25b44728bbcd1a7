#pragma once

#include <string>

#include "model/plan.h"
#include "util/result.h"

namespace cli {

// The plan file a command works on; the error is one line naming the file.
util::Result<model::Plan> read_plan(const std::string& path);

}  // namespace cli

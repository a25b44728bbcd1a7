#pragma once

#include <string>
#include <string_view>

#include "model/plan.h"
#include "util/date.h"
#include "util/result.h"

namespace io {

// Replaces & < > " and ' by their entities, the ampersand first so that the
// inserted entities stay as they are.
std::string escape_html(std::string_view text);

// The plan as one self-contained page: styles and script inline, nothing
// loaded from elsewhere, every text from the plan escaped. Each dated
// workout shows its compliance as of `today`.
std::string render_plan_html(const model::Plan& plan, util::Date today);

// Writes the page to `path`, replacing the file as a whole.
util::Status export_plan_to_html(const std::string& path, const model::Plan& plan, util::Date today);

}  // namespace io

#pragma once

#include <string>

#include "io/ical_writer.h"
#include "model/plan.h"
#include "util/result.h"

namespace io {

// The plan as a calendar of to-dos, one per workout in plan order, due on
// the workout's planned date when it has one.
ical::Calendar plan_calendar(const model::Plan& plan);

// Writes the plan's calendar to `path`, replacing the file as a whole.
util::Status export_plan_to_ical(const std::string& path, const model::Plan& plan);

}  // namespace io

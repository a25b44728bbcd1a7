#pragma once

#include <optional>
#include <string>

#include "cli/outcome.h"
#include "util/date.h"

namespace cli {

struct ProgressCommand {
    std::string plan;
    // The profile whose threshold pace sets the loads; without one, loads
    // follow each activity's intensity.
    std::optional<std::string> user;
    // YYYY-MM-DD as typed; the clock's date when not given.
    std::optional<std::string> today;
    bool json = false;
};

// How the plan is going as of today: today's fitness, fatigue and form, each
// competition's form, the threshold pace and the compliance counts, or with
// `json` one object holding every workout's loads and compliance and every
// day's figures. `clock_today` is the local date, used unless the command
// names a day.
Outcome run_progress(const ProgressCommand& command, util::Date clock_today);

}  // namespace cli

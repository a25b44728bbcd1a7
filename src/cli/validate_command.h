#pragma once

#include <optional>
#include <string>

#include "app/file_locations.h"
#include "cli/outcome.h"

namespace cli {

struct ValidateCommand {
    std::string plan;
    // The settings whose rules apply; the default settings file when not given.
    std::optional<std::string> settings;
    bool json = false;
};

// The Validate Plan window's report for the plan: one line per enabled rule,
// "PASS {title}" or "FAIL {title}: {detail}", or with `json` the object
// {"passed": …, "checks": [{"title": …, "passed": …, "detail": …}, …]}.
// Succeeds when every reported check passes, fails when one does not.
// Without --settings the rules are those of `settings_file`, the built-in
// ones when it is missing.
Outcome run_validate(const ValidateCommand& command, const app::UserFile& settings_file);

}  // namespace cli

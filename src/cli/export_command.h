#pragma once

#include <chrono>
#include <string>

#include "cli/outcome.h"
#include "util/date.h"

namespace cli {

enum class ExportKind { Fit, Html, Calendar };

struct ExportCommand {
    ExportKind kind = ExportKind::Html;
    std::string plan;
    // The folder of the FIT workout files, or the HTML or iCalendar file.
    std::string target;
};

// Writes the same files, byte for byte, as the window's export of the plan,
// each atomically, and prints what was written. The page marks workouts
// missed before `today`; the FIT files record `now` as their creation time.
Outcome run_export(const ExportCommand& command, util::Date today,
                   std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace cli

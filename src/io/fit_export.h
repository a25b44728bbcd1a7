#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "model/plan.h"
#include "util/result.h"

namespace io {

// Writes one FIT workout file per workout that has watch steps into
// `folder`, in plan order, and returns how many files it wrote. Stops at the
// first file that cannot be written and returns that error; the files
// written before it stay.
util::Result<std::size_t> export_plan_to_fit(const std::string& folder, const model::Plan& plan);
// The same with the creation time stamped into every file given.
util::Result<std::size_t> export_plan_to_fit(const std::string& folder, const model::Plan& plan,
                                             std::chrono::system_clock::time_point now);

// What the user is told about a Garmin workout export.
inline constexpr const char* kFitExportFolderDialogTitle = "Select Folder for Garmin Workouts";
inline constexpr const char* kFitExportFailureTitle = "Could Not Export Garmin Workouts";
// "Exported 3 Garmin workouts to /home/me/watch": the toast and the info log.
std::string fit_export_success_text(std::size_t file_count, const std::string& folder);
// "Garmin workout export failed: <error>": the error log.
std::string fit_export_failure_log_text(const util::Error& error);
// "<folder>: <error>": the notice's message.
std::string fit_export_failure_message(const std::string& folder, const util::Error& error);

}  // namespace io

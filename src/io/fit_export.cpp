#include "io/fit_export.h"

#include <fmt/format.h>

#include <filesystem>
#include <set>

#include "calculators/blocks.h"
#include "fit/workout_file.h"
#include "fit/workout_steps.h"
#include "io/files.h"

namespace io {
namespace {

// Names are unique within one export only; a file of the same name left in
// the folder by an earlier export is replaced.
std::string unused_file_name(const std::string& base, std::set<std::string>& used) {
    std::string name = base + ".fit";
    for (std::size_t counter = 2; used.contains(name); ++counter) name = fmt::format("{}_{}.fit", base, counter);
    used.insert(name);
    return name;
}

}  // namespace

util::Result<std::size_t> export_plan_to_fit(const std::string& folder, const model::Plan& plan) {
    return export_plan_to_fit(folder, plan, std::chrono::system_clock::now());
}

util::Result<std::size_t> export_plan_to_fit(const std::string& folder, const model::Plan& plan,
                                             std::chrono::system_clock::time_point now) {
    const std::uint32_t time_created = fit::fit_timestamp(now);
    std::set<std::string> used_names;
    std::size_t file_count = 0;
    for (const std::size_t index : calculators::plan_order(plan)) {
        const model::Workout& workout = *plan.m_workouts[index];
        const std::vector<fit::Step> steps = fit::build_steps(workout);
        if (steps.empty()) continue;
        const auto serial_number = static_cast<std::uint32_t>(file_count + 1);
        const std::string bytes = fit::encode_workout_file(workout, steps, serial_number, time_created);
        const std::string path =
            (std::filesystem::path(folder) / unused_file_name(fit::workout_file_base(workout), used_names)).string();
        // The files can be made again from the plan: one flush of the
        // folder at the end spares a flush per file, which took seconds.
        if (auto written = write_file_atomically(path, bytes, Flush::Deferred); !written) return written.error();
        log_full_path("Exported Garmin workout", path);
        ++file_count;
    }
    if (file_count > 0)
        if (auto synced = sync_folder(folder); !synced) return synced.error();
    return file_count;
}

std::string fit_export_success_text(std::size_t file_count, const std::string& folder) {
    return fmt::format("Exported {} Garmin workouts to {}", file_count, folder);
}

std::string fit_export_failure_log_text(const util::Error& error) {
    return fmt::format("Garmin workout export failed: {}", error.message);
}

std::string fit_export_failure_message(const std::string& folder, const util::Error& error) {
    return fmt::format("{}: {}", folder, error.message);
}

}  // namespace io

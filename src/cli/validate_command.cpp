/*
 * Checks a plan against the rules in the settings and reports the checks as text or JSON. The plan
 * is read first, then the settings; if either fails, the outcome is kUsageOrInput with an error
 * line and no report. After that the status comes from the checks alone, so both formats end the
 * same way for the same plan.
 */
#include "cli/validate_command.h"

#include <algorithm>
#include <vector>

#include "calculators/plan_validation.h"
#include "cli/plan_input.h"
#include "io/json_text_writer.h"
#include "io/settings_file.h"

namespace cli {
namespace {

// The settings the program itself would start with: a missing default file
// means the built-in rules, as in the window; a file named on the command
// line must be there.
util::Result<model::Settings> settings_for(const ValidateCommand& command, const app::UserFile& settings_file) {
    const std::string path = command.settings.value_or(settings_file.to_read());
    auto loaded = io::load_settings(path);
    if (loaded.result) return std::move(*loaded.result);
    // Only NotFound is forgiven, and only for the default file; a default file that fails to load
    // for another reason is still an error.
    if (!command.settings && loaded.failure == io::LoadFailure::NotFound) return model::Settings{};
    return util::fail("could not read the settings " + path + ": " + loaded.result.message());
}

// The detail is printed for failed checks only, while the JSON form carries it for passed ones
// too.
std::string as_text(const std::vector<calculators::PlanValidationCheck>& checks) {
    std::string text;
    for (const auto& check : checks)
        text += check.passed ? "PASS " + check.title + "\n" : "FAIL " + check.title + ": " + check.detail + "\n";
    return text;
}

std::string as_json(const std::vector<calculators::PlanValidationCheck>& checks, bool passed) {
    constexpr int kIndent = 2;
    io::json::Writer writer(kIndent);
    writer.begin_object();
    writer.member("passed", passed);
    writer.key("checks");
    writer.begin_array();
    for (const auto& check : checks) {
        writer.begin_object();
        writer.member("title", check.title);
        writer.member("passed", check.passed);
        writer.member("detail", check.detail);
        writer.end_object();
    }
    writer.end_array();
    writer.end_object();
    return writer.take() + "\n";
}

}  // namespace

Outcome run_validate(const ValidateCommand& command, const app::UserFile& settings_file) {
    const auto plan = read_plan(command.plan);
    if (!plan) return failure(kUsageOrInput, plan.message());
    const auto settings = settings_for(command, settings_file);
    if (!settings) return failure(kUsageOrInput, settings.message());
    const auto checks = calculators::build_plan_validation_checks(&*plan, *settings);
    // all_of is true for an empty range, so with no checks to report the command succeeds and the
    // text form is empty.
    const bool passed = std::all_of(checks.begin(), checks.end(), [](const auto& check) { return check.passed; });
    return Outcome{passed ? kSucceeded : kFailed, command.json ? as_json(checks, passed) : as_text(checks), {}};
}

}  // namespace cli

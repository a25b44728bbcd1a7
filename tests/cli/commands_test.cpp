/*
 * Runs the validate and export commands and the argument parser, and checks output, error text and
 * status. The fixture makes a temporary folder the working folder, so a relative settings path is
 * looked up there and starts out absent. Expected reports and files come from calling the
 * calculators and exporters directly, and the command must give the same result. Status 0 means
 * success, 1 a failed rule or a failed write, and 2 a plan, settings file or argument list that
 * could not be read.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "calculators/plan_validation.h"
#include "cli/command_line.h"
#include "io/fit_export.h"
#include "io/plan_export.h"
#include "io/plan_file.h"
#include "io/settings_file.h"
#include "support/source_files.h"
#include "support/temp_dir.h"

namespace {

const std::string kSamplePlan = support::source_path("examples/marathon-16-weeks.json").string();
// The settings file of a program started in the test's working folder.
const app::UserFile kPortableSettings = app::FileLocations{}.settings;
// Handed to both the direct export and the command, so a date written into a file cannot make the
// two differ.
const util::Date kToday = util::make_date(2025, 3, 4);

// Every rule off but the one that wants a deload block in each period.
model::Settings only_the_deload_rule() {
    // The deload rule is not touched here and keeps its default. The tests below count on that
    // default being on, because they expect the one failing line to come from it.
    model::Settings settings;
    auto& rules = settings.m_validation;
    rules = model::ValidationSettings{};
    rules.m_block_count_per_period.m_enabled = false;
    rules.m_block_volume_increments.m_enabled = false;
    rules.m_longest_run_share.m_enabled = false;
    rules.m_short_repeated_run_cap.m_enabled = false;
    rules.m_threshold_run_share.m_enabled = false;
    rules.m_max_intensity_run_share.m_enabled = false;
    rules.m_taper_before_competition.m_enabled = false;
    rules.m_taper_after_competition.m_enabled = false;
    rules.m_workout_date_within_block.m_enabled = false;
    rules.m_planned_activity_time_consistency.m_enabled = false;
    rules.m_completed_activity_time_consistency.m_enabled = false;
    return settings;
}

// Each calendar export gives its entries new ids and the time of export;
// everything else must match byte for byte.
std::string without_unique_lines(const std::string& text) {
    // Used on both sides of a comparison, so the lines dropped here are dropped from the expected
    // text as well.
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
        // The end lies one past the newline. Without a newline, find gives npos and the minimum
        // falls back to the last index, so the loop still ends: in "A\nUID:1\nB", of 9 characters,
        // the line ends are 2, 8 and 9, and "A\nB" is kept.
        const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        const std::string_view line(text.data() + start, end - start);
        // The test looks at the start of the line, so the same words inside a description stay in
        // the comparison.
        if (!line.starts_with("UID:") && !line.starts_with("DTSTAMP:")) kept += line;
        start = end;
    }
    return kept;
}

// Shared ground for the command tests: a fresh folder per test and helpers that write the input
// files into it. The helpers return paths, as the commands take paths and not loaded objects.
class CliCommands : public ::testing::Test {
protected:
    support::TempDir dir;
    // Must be declared after dir: members are built in this order and destroyed in reverse, so the
    // folder exists when it is entered and is left before it goes away.
    support::WorkingFolder working{dir.path()};

    // A plan of one period whose only block is not a deload block.
    std::string failing_plan() {
        model::Plan plan;
        plan.m_name = "One block";
        // 6 January to 2 February 2025 is 28 days with both ends counted.
        plan.m_start = util::make_date(2025, 1, 6);
        plan.m_end = util::make_date(2025, 2, 2);
        plan.m_workouts.emplace_back(model::Workout{});
        const std::string path = dir.file("failing.json");
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and does not
        // compile in a function that returns a string.
        EXPECT_TRUE(io::save_plan_to_json(path, plan).ok());
        return path;
    }
    std::string settings_file(const model::Settings& settings) {
        // The name is fixed, so a second call in one test overwrites the first file. A run that
        // needs the earlier settings has to come before that call.
        const std::string path = dir.file("settings.json");
        EXPECT_TRUE(io::save_settings_to_json(path, settings).ok());
        return path;
    }
};

// Builds the report from the calculator's checks and holds both output forms against it. The
// sample plan may pass or fail: the expected status follows the checks, so editing the example
// does not break the test.
TEST_F(CliCommands, validatePrintsTheWindowsReportAndFailsWhenARuleFails) {
    const model::Plan sample = *io::load_plan_from_json(kSamplePlan);
    const auto checks = calculators::build_plan_validation_checks(&sample, model::Settings{});
    // With no checks the expected text would be empty and the comparison would prove nothing about
    // the report.
    ASSERT_FALSE(checks.empty());
    std::string expected;
    bool passed = true;
    for (const auto& check : checks) {
        // A passing check prints its title alone; a failing one adds a colon and the detail.
        expected += (check.passed ? "PASS " + check.title : "FAIL " + check.title + ": " + check.detail) + "\n";
        // One failing check is enough to turn the result, and with it the expected status, to
        // failed.
        passed = passed && check.passed;
    }
    // No settings file in the working folder: the built-in rules, as in the window.
    const cli::Outcome text = cli::run_validate({kSamplePlan, std::nullopt, false}, kPortableSettings);
    EXPECT_EQ(text.out, expected);
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.status, passed ? 0 : 1);

    const cli::Outcome json = cli::run_validate({kSamplePlan, std::nullopt, true}, kPortableSettings);
    const auto report = nlohmann::json::parse(json.out);
    EXPECT_EQ(report["passed"], passed);
    // Fatal because the loop below indexes the parsed array by the calculator's count, and reading
    // past the end of a const JSON array is undefined.
    ASSERT_EQ(report["checks"].size(), checks.size());
    for (std::size_t i = 0; i < checks.size(); ++i) {
        // Compared by position, so the JSON must keep the calculator's order too.
        EXPECT_EQ(report["checks"][i]["title"], checks[i].title);
        EXPECT_EQ(report["checks"][i]["passed"], checks[i].passed);
        EXPECT_EQ(report["checks"][i]["detail"], checks[i].detail);
    }
}

// Turns rules off through a settings file and watches the report shrink, first to one line and
// then to nothing.
TEST_F(CliCommands, validateAppliesOnlyTheRulesTheSettingsEnable) {
    const std::string settings = settings_file(only_the_deload_rule());
    const cli::Outcome failing = cli::run_validate({failing_plan(), settings, false}, kPortableSettings);
    EXPECT_EQ(failing.status, 1);
    // rfind with position 0 can match only at the very start, so it returns 0 for a text that
    // begins with the prefix and npos for the rest.
    ASSERT_EQ(failing.out.rfind("FAIL ", 0), 0u) << failing.out;
    // One newline means one report line: a disabled rule must leave no line at all, not even a
    // PASS.
    EXPECT_EQ(std::count(failing.out.begin(), failing.out.end(), '\n'), 1);

    model::Settings none = only_the_deload_rule();
    // With the last rule off there is nothing to fail, so the run counts as passed and the status
    // is 0.
    none.m_validation.m_deload_block_per_period.m_enabled = false;
    const cli::Outcome empty = cli::run_validate({failing_plan(), settings_file(none), true}, kPortableSettings);
    EXPECT_EQ(empty.status, 0);
    // Both sides are parsed, so spacing and the order of keys do not matter.
    EXPECT_EQ(nlohmann::json::parse(empty.out), nlohmann::json::parse(R"({"passed": true, "checks": []})"));
}

// The two files give opposite results for the same plan, so the status alone tells which one was
// read: the installed one fails it with 1, the user's own one passes it with 0.
TEST_F(CliCommands, validateReadsTheInstalledSettingsUntilTheUserHasOwnOnes) {
    model::Settings none = only_the_deload_rule();
    none.m_validation.m_deload_block_per_period.m_enabled = false;
    ASSERT_TRUE(io::save_settings_to_json(dir.file("installed.json"), only_the_deload_rule()).ok());
    // The user's own file comes first and the installed one second. Neither mine.json nor a
    // settings option exists for the first run, which is what makes it fall back.
    const app::UserFile installed{dir.file("mine.json"), dir.file("installed.json")};
    EXPECT_EQ(cli::run_validate({failing_plan(), std::nullopt, false}, installed).status, 1);
    ASSERT_TRUE(io::save_settings_to_json(dir.file("mine.json"), none).ok());
    EXPECT_EQ(cli::run_validate({failing_plan(), std::nullopt, false}, installed).status, 0);
}

// Covers a missing path, a folder, cut-off JSON and JSON of the wrong shape, for plan and settings
// alike where it applies. Nothing may reach standard output, so a script reading it never takes an
// error for a report.
TEST_F(CliCommands, unreadableInputIsOneLineAndStatusTwo) {
    // A folder exists under the name, so a mere check for existence would let it through.
    std::filesystem::create_directory(dir.file("folder.json"));
    support::write_text(dir.file("broken.json"), "{");
    support::write_text(dir.file("settings-broken.json"), "{\"days_in_block\": ");
    struct Case {
        cli::ValidateCommand command;
        std::string error_start;
    };
    for (const Case& c : {
             Case{{dir.file("gone.json"), std::nullopt, false}, "error: could not read the plan "},
             Case{{dir.file("folder.json"), std::nullopt, false}, "error: could not read the plan "},
             Case{{dir.file("broken.json"), std::nullopt, false}, "error: could not read the plan "},
             Case{{kSamplePlan, dir.file("settings-broken.json"), false}, "error: could not read the settings "},
             Case{{kSamplePlan, dir.file("no-settings.json"), false}, "error: could not read the settings "},
         }) {
        // Names the paths of the current case in a failure message; an absent settings option
        // shows as an empty word.
        SCOPED_TRACE(c.command.plan + " " + c.command.settings.value_or(""));
        const cli::Outcome outcome = cli::run_validate(c.command, kPortableSettings);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        // Only the start is fixed, because the path and the reason that follow vary from case to
        // case.
        EXPECT_EQ(outcome.err.rfind(c.error_start, 0), 0u) << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
    // The default settings file, when there and broken, is no less an error.
    std::filesystem::create_directory("config");
    // This is valid JSON but an array, so it is the shape that gets refused and not the syntax.
    // The relative path lands in the temporary folder, and the runs above had to come first, while
    // this file was still absent.
    support::write_text("config/settings.json", "[]");
    EXPECT_EQ(cli::run_validate({kSamplePlan, std::nullopt, false}, kPortableSettings).status, 2);
}

// Exports the same plan twice, once through the exporter and once through the command, and
// compares the files.
TEST_F(CliCommands, exportsWriteWhatTheWindowsExportsWrite) {
    const model::Plan sample = *io::load_plan_from_json(kSamplePlan);
    for (const auto& [kind, format] : {std::pair{cli::ExportKind::Html, io::html_export_format()},
                                       std::pair{cli::ExportKind::Calendar, io::calendar_export_format()}}) {
        SCOPED_TRACE(format.extension);
        const std::string expected_path = dir.file(std::string("window.") + format.extension);
        ASSERT_TRUE(format.write(expected_path, sample, kToday).ok());
        // An existing link is written through, as saving does.
        const std::string target = dir.file(std::string("target.") + format.extension);
        // The old content shows that the export really replaces what the target held.
        support::write_text(target, "old");
        const std::string link = dir.file(std::string("link.") + format.extension);
        std::filesystem::create_symlink(target, link);
        const cli::Outcome outcome = cli::run_export({kind, kSamplePlan, link}, kToday);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        // The message names the path the user gave, here the link, and not the file it leads to.
        EXPECT_EQ(outcome.out, "Exported to " + link + "\n");
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        // Reads the target and not the link: had the export replaced the link with a new file, the
        // target would still hold "old".
        EXPECT_EQ(without_unique_lines(support::read_text(target)),
                  without_unique_lines(support::read_text(expected_path)));
    }

    std::filesystem::create_directory(dir.file("window-fit"));
    std::filesystem::create_directory(dir.file("fit"));
    // Each file records when it was made.
    const auto now = std::chrono::system_clock::now();
    // The same instant goes to both exports; two separate clock readings could make equal plans
    // differ in their bytes.
    ASSERT_TRUE(io::export_plan_to_fit(dir.file("window-fit"), sample, now).ok());
    const cli::Outcome fit = cli::run_export({cli::ExportKind::Fit, kSamplePlan, dir.file("fit")}, kToday, now);
    EXPECT_EQ(fit.status, 0) << fit.err;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("window-fit"))) {
        const std::string name = entry.path().filename().string();
        names.push_back(name);
        EXPECT_EQ(support::read_text(dir.file("fit/" + name)), support::read_text(entry.path().string())) << name;
    }
    // An empty reference folder would let the loop above pass without comparing a single file.
    ASSERT_FALSE(names.empty());
    // The count comes from the reference folder, so the command must report as many workouts as
    // the direct export wrote files.
    EXPECT_EQ(fit.out, io::fit_export_success_text(names.size(), dir.file("fit")) + "\n");
}

// Tells two kinds of failure apart: 1 when the plan was read but the target cannot be written, 2
// when the plan itself cannot be read.
TEST_F(CliCommands, anExportThatCannotWriteFailsWithOneLine) {
    // A plain file stands where the FIT export needs a folder.
    support::write_text(dir.file("a-file"), "x");
    struct Case {
        cli::ExportCommand command;
        int status;
    };
    for (const Case& c : {
             Case{{cli::ExportKind::Fit, kSamplePlan, dir.file("a-file")}, 1},
             Case{{cli::ExportKind::Html, kSamplePlan, dir.file("no-folder/page.html")}, 1},
             Case{{cli::ExportKind::Calendar, dir.file("gone.json"), dir.file("plan.ics")}, 2},
         }) {
        SCOPED_TRACE(c.command.target);
        const cli::Outcome outcome = cli::run_export(c.command, kToday);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err.rfind("error: ", 0), 0u) << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
    // The plan of that case is missing, so the command must give up before it creates the target.
    EXPECT_FALSE(std::filesystem::exists(dir.file("plan.ics")));
}

// argv as the program gets it.
cli::ParsedCommandLine parse(std::vector<std::string> words) {
    // The program name has to go in before the pointers are taken, as inserting moves the strings.
    // The words are a by-value copy, which gives the parser writable characters that live until it
    // returns.
    words.insert(words.begin(), "pacewright");
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    return cli::parse_command_line(static_cast<int>(argv.size()), argv.data(), app::FileLocations{});
}

// Without a command word the options go to the window. With one, the variant holds that command's
// fields, and a bad line yields status 2 and no command.
TEST(CliCommandLine, readsTheCommandsAndKeepsTheWindowsOptions) {
    const auto window = parse({"--plan", "p.json", "-s", "s.json"});
    // Neither a status nor a command is set: this is how the parser says that the window should
    // open.
    EXPECT_FALSE(window.exit_status);
    EXPECT_FALSE(window.command);
    EXPECT_EQ(window.window.plan, "p.json");
    EXPECT_EQ(window.window.settings, "s.json");

    std::vector<std::string> line{"pacewright", "validate", "p.json"};
    std::vector<char*> argv{line[0].data(), line[1].data(), line[2].data()};
    EXPECT_TRUE(cli::starts_with_command(3, argv.data()));
    // The count of 1 covers the program name alone, so the command word behind it must not be
    // looked at.
    EXPECT_FALSE(cli::starts_with_command(1, argv.data()));

    const auto validate = parse({"validate", "p.json", "--settings", "s.json", "--json"});
    ASSERT_TRUE(validate.command);
    // std::get throws when the variant holds another command, which fails the test.
    const auto& command = std::get<cli::ValidateCommand>(*validate.command);
    EXPECT_EQ(command.plan, "p.json");
    EXPECT_EQ(command.settings, "s.json");
    EXPECT_TRUE(command.json);

    for (const auto& [word, kind] : {std::pair{"fit", cli::ExportKind::Fit}, std::pair{"html", cli::ExportKind::Html},
                                     std::pair{"ics", cli::ExportKind::Calendar}}) {
        const auto exported = parse({"export", word, "p.json", "out"});
        ASSERT_TRUE(exported.command) << word;
        const auto& export_command = std::get<cli::ExportCommand>(*exported.command);
        EXPECT_EQ(export_command.kind, kind);
        EXPECT_EQ(export_command.plan, "p.json");
        EXPECT_EQ(export_command.target, "out");
    }

    const auto progress = parse({"progress", "p.json", "--user", "u.json", "--today", "2025-01-08", "--json"});
    ASSERT_TRUE(progress.command);
    const auto& progress_command = std::get<cli::ProgressCommand>(*progress.command);
    EXPECT_EQ(progress_command.plan, "p.json");
    EXPECT_EQ(progress_command.user, "u.json");
    // The day stays text here; whether it is a real date is decided when the command runs.
    EXPECT_EQ(progress_command.today, "2025-01-08");
    EXPECT_TRUE(progress_command.json);
    std::vector<std::string> progress_line{"pacewright", "progress"};
    std::vector<char*> progress_argv{progress_line[0].data(), progress_line[1].data()};
    // The command word is enough for this check, although the full parse refuses the same line
    // below for want of a plan.
    EXPECT_TRUE(cli::starts_with_command(2, progress_argv.data()));

    // The first list spells out its type because the compiler cannot deduce one from the bare
    // braces that follow. The lines lack a plan, an option's value or a target, or hold an unknown
    // kind, option or command.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"validate"},
                                                  {"progress"},
                                                  {"progress", "p.json", "--today"},
                                                  {"export"},
                                                  {"export", "pdf", "p.json", "out"},
                                                  {"export", "html", "p.json"},
                                                  {"validate", "p.json", "--bogus"},
                                                  {"unexpected"}}) {
        const auto parsed = parse(wrong);
        EXPECT_EQ(parsed.exit_status, 2) << wrong.front();
        EXPECT_FALSE(parsed.command);
    }
}

}  // namespace

/*
 * Defines the command line with CLI11, parses it, and runs the chosen command. parse_command_line
 * ends in one of three ways: an exit status to leave with, a command to run, or just the options
 * for the window. run_command then dispatches on the command's type through the `run` overloads
 * and prints the text they return. The default file locations are passed in, both for the help
 * texts and for the validate command.
 */
#include "cli/command_line.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/local_date.h"
#include "app/platform.h"

namespace cli {
namespace {

// One row per subcommand of "export". The target differs by format, a folder or a file, so each
// row brings its own placeholder and help for it.
struct ExportFormat {
    const char* name;
    ExportKind kind;
    const char* description;
    const char* target_name;
    const char* target_help;
};

constexpr ExportFormat kExportFormats[] = {
    {"fit", ExportKind::Fit, "Garmin FIT workout files", "FOLDER", "The folder for the files"},
    {"html", ExportKind::Html, "An HTML page", "FILE", "The HTML file"},
    {"ics", ExportKind::Calendar, "An iCalendar file", "FILE", "The .ics file"},
};

// Today as the window reads it, so a page written here and one the window
// writes on the same day are the same bytes.
util::Date local_today() { return app::local_date(app::Platform::without_dialogs()); }

// The overloads share one signature so that std::visit can call any of them alike; those that need
// no file locations ignore the argument.
Outcome run(const ValidateCommand& command, const app::FileLocations& files) {
    return run_validate(command, files.settings);
}
Outcome run(const ExportCommand& command, const app::FileLocations&) { return run_export(command, local_today()); }
Outcome run(const ProgressCommand& command, const app::FileLocations&) { return run_progress(command, local_today()); }

}  // namespace

// Looks at the first argument alone, so a command placed after an option is not recognised here.
// The names must match the subcommands added in parse_command_line.
bool starts_with_command(int argc, char** argv) {
    if (argc < 2) return false;
    const std::string_view first = argv[1];
    return first == "validate" || first == "export" || first == "progress";
}

ParsedCommandLine parse_command_line(int argc, char** argv, const app::FileLocations& files) {
    ParsedCommandLine parsed;
    // CLI11 writes into the variables bound to the options, so `args` refers directly to the
    // result, and the command structs below must stay alive until parsing is done.
    app::Args& args = parsed.window;
    CLI::App cli{"A simple workout planning and tracking application", "pacewright"};
    cli.set_version_flag("-V,--version", "pacewright " PACEWRIGHT_VERSION);
    cli.add_option("-p,--plan", args.plan, "Path to a plan JSON file to load at startup")->option_text("PLAN");
    cli.add_option("-u,--user", args.user, "Path to a user JSON file to load at startup")->option_text("USER");
    const auto defaults_to = [](const std::string& path) { return " (defaults to " + path + ")"; };
    cli.add_option("-s,--settings", args.settings, "Path to the settings JSON file" + defaults_to(files.settings.path))
        ->option_text("SETTINGS");
    cli.add_option("-m,--model", args.model, "Path to the run-pace model JSON file" + defaults_to(files.model.path))
        ->option_text("MODEL");
    // No subcommand means the window; two at once are an error.
    cli.require_subcommand(0, 1);

    ValidateCommand validate;
    CLI::App* validating = cli.add_subcommand(
        "validate", "Check a plan against the planning rules and print the report, without a window");
    validating->add_option("PLAN", validate.plan, "The plan JSON file")->required();
    validating
        ->add_option("--settings", validate.settings,
                     "The settings JSON file whose rules apply" + defaults_to(files.settings.path))
        ->option_text("FILE");
    validating->add_flag("--json", validate.json, "Print the report as JSON");

    ExportCommand exported;
    CLI::App* exports = cli.add_subcommand("export", "Export a plan without a window, as the Tools menu does");
    exports->require_subcommand(1);
    // Remembers which kind belongs to which subcommand, as CLI11 reports only whether a subcommand
    // was parsed.
    std::vector<std::pair<const CLI::App*, ExportKind>> export_commands;
    for (const ExportFormat& format : kExportFormats) {
        CLI::App* command = exports->add_subcommand(format.name, format.description);
        // The three formats all bind to the same `exported`. They can share it because exactly one
        // of them has to be chosen.
        command->add_option("PLAN", exported.plan, "The plan JSON file")->required();
        command->add_option(format.target_name, exported.target, format.target_help)->required();
        export_commands.emplace_back(command, format.kind);
    }

    ProgressCommand progress;
    CLI::App* progressing = cli.add_subcommand(
        "progress", "Print how the plan is going: training load, fitness, fatigue, form and compliance");
    progressing->add_option("PLAN", progress.plan, "The plan JSON file")->required();
    progressing->add_option("--user", progress.user, "The user JSON file whose threshold pace sets the loads")
        ->option_text("FILE");
    progressing->add_option("--today", progress.today, "The day to report on (defaults to today's date)")
        ->option_text("YYYY-MM-DD");
    progressing->add_flag("--json", progress.json, "Print every figure as JSON");

    try {
        // Help and version requests arrive as exceptions too. Their types derive from ParseError,
        // so their handlers must come before the general one, or asking for help would be reported
        // as a usage error.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // exit() prints the requested text and returns the status to end with.
        parsed.exit_status = cli.exit(e);
        return parsed;
    } catch (const CLI::CallForVersion& e) {
        parsed.exit_status = cli.exit(e);
        return parsed;
    } catch (const CLI::ParseError& e) {
        // The help of the command being read, or the program's.
        std::fprintf(stderr, "error: %s\n\n%s", e.what(), cli.help().c_str());
        parsed.exit_status = kUsageOrInput;
        return parsed;
    }
    // The structs are copied only now, since they hold their values only once parsing has
    // succeeded. If no subcommand was parsed, `command` stays empty.
    if (validating->parsed()) parsed.command = validate;
    if (progressing->parsed()) parsed.command = progress;
    for (const auto& [command, kind] : export_commands) {
        if (!command->parsed()) continue;
        // The kind is not an option of its own; it follows from the subcommand that was used.
        exported.kind = kind;
        parsed.command = exported;
    }
    return parsed;
}

// The commands return their text instead of printing it, so this is where output and errors go to
// their separate streams. A failed command is reported through the status.
int run_command(const Command& command, const app::FileLocations& files) {
    const Outcome outcome = std::visit([&files](const auto& c) { return run(c, files); }, command);
    std::fputs(outcome.out.c_str(), stdout);
    std::fputs(outcome.err.c_str(), stderr);
    return outcome.status;
}

}  // namespace cli

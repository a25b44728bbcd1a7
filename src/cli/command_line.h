#pragma once

#include <optional>
#include <variant>

#include "app/args.h"
#include "app/file_locations.h"
#include "cli/export_command.h"
#include "cli/progress_command.h"
#include "cli/validate_command.h"

namespace cli {

// A command for scripts, run without a window.
using Command = std::variant<ValidateCommand, ExportCommand, ProgressCommand>;

struct ParsedCommandLine {
    // Set when the program ends at once: help, the version, a usage error
    // (already printed).
    std::optional<int> exit_status;
    // The files the window opens with, when no command is given.
    app::Args window;
    std::optional<Command> command;
};

// Whether the first argument names a command, before the line is read.
bool starts_with_command(int argc, char** argv);

// Reads the command line: the window's four options, or one of the commands
// "validate", "export fit|html|ics" and "progress". The help names the
// default files of `files`.
ParsedCommandLine parse_command_line(int argc, char** argv, const app::FileLocations& files);

// Runs a command and prints its outcome; returns the exit status.
int run_command(const Command& command, const app::FileLocations& files);

}  // namespace cli

#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "app/args.h"
#include "io/plan_file.h"
#include "io/settings_file.h"
#include "model/settings.h"
#include "util/logging.h"

namespace {

std::string describe(const std::optional<std::string>& value) { return value ? "\"" + *value + "\"" : "None"; }

int parse_command_line(int argc, char** argv, app::Args& args) {
    CLI::App cli{"A simple workout planning and tracking application", "pacewright"};
    cli.set_version_flag("-V,--version", "pacewright " PACEWRIGHT_VERSION);
    cli.add_option("-p,--plan", args.plan, "Path to a plan JSON file to load at startup")->option_text("PLAN");
    cli.add_option("-u,--user", args.user, "Path to a user JSON file to load at startup")->option_text("USER");
    cli.add_option("-s,--settings", args.settings, "Path to the settings JSON file (defaults to config/settings.json)")
        ->option_text("SETTINGS");
    cli.add_option("-m,--model", args.model, "Path to the run-pace model JSON file (defaults to config/model.json)")
        ->option_text("MODEL");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "error: %s\n\n%s", e.what(), cli.help().c_str());
        return 2;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (!util::install_split_logger(util::log_config_from_environment())) {
        std::fprintf(stderr, "Failed to initialize logger\n");
        return 1;
    }
    auto& log = util::logger("pacewright");
    log.debug("Parsing command line parameters.");
    app::Args args;
    if (const int status = parse_command_line(argc, argv, args); status >= 0) return status;
    log.debug("Parsed command line parameters: Args {{ plan: {}, user: {}, settings: {}, model: {} }}",
              describe(args.plan), describe(args.user), describe(args.settings), describe(args.model));

    model::Settings settings;
    const std::string settings_path = args.settings.value_or(app::kDefaultSettingsPath);
    auto loaded = io::load_settings(settings_path);
    if (loaded.result) {
        settings = *loaded.result;
        log.debug("Settings file successfully loaded!");
    } else if (loaded.failure == io::LoadFailure::NotFound) {
        log.error("Could not find settings file!");
    } else {
        log.error("Could not load settings file!");
    }

    if (args.plan) {
        auto plan = io::load_plan_from_json(*args.plan);
        if (!plan) log.warn("Failed to load plan from {}: {}", *args.plan, plan.message());
        else log.info("Plan \"{}\" has {} workouts.", plan->m_name, plan->m_workouts.size());
    }
    return 0;
}

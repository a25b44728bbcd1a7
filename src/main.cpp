#include <cstdio>
#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>

#include <QApplication>
#include <QFont>

#include "app/app.h"
#include "app/args.h"
#include "gui/kit/app_style.h"
#include "gui/runtime/desktop_theme.h"
#include "gui/runtime/qt_platform.h"
#include "gui/runtime/runtime.h"
#include "gui/kit/tooltips.h"
#include "util/heap.h"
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

// The toolkit's own diagnostics are not the program's log, except a fatal
// one: it is the only word on why the toolkit is about to end the program.
void print_only_fatal_toolkit_messages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "Fatal toolkit error: %s\n", message.toLocal8Bit().constData());
}

bool has_display() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

int run_gui(int argc, char** argv, const app::Args& args) {
    // Without a display Qt would abort; say why and fail instead.
    if (!has_display()) {
        std::fprintf(stderr, "Failed to start the GUI: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return 1;
    }
    qInstallMessageHandler(print_only_fatal_toolkit_messages);
    gui::disable_session_bus_autolaunch();
    QApplication application(argc, argv);
    gui::app_style();
    gui::install_tooltips();
    QFont font = QApplication::font();
    font.setPixelSize(16);
    QApplication::setFont(font);

    auto booted = app::App::boot(args, gui::qt_platform());
    gui::Runtime runtime(std::move(booted.app));
    runtime.start(std::move(booted.task));
    return application.exec();
}

}  // namespace

int main(int argc, char** argv) {
    util::keep_freed_memory_for_reuse();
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

    log.debug("Launching the app.");
    return run_gui(argc, argv, args);
}

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <QApplication>
#include <QFont>

#include "app/app.h"
#include "app/args.h"
#include "app/file_locations.h"
#include "cli/command_line.h"
#include "gui/kit/app_style.h"
#include "gui/runtime/desktop_theme.h"
#include "gui/runtime/font_configuration.h"
#include "gui/runtime/qt_platform.h"
#include "gui/runtime/runtime.h"
#include "gui/kit/tooltips.h"
#include "util/heap.h"
#include "util/logging.h"

namespace {

std::string describe(const std::optional<std::string>& value) { return value ? "\"" + *value + "\"" : "None"; }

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

int run_gui(int argc, char** argv, const app::Args& args, const app::FileLocations& files) {
    // Without a display Qt would abort; say why and fail instead.
    if (!has_display()) {
        std::fprintf(stderr, "Failed to start the GUI: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return 1;
    }
    std::jthread font_configuration = gui::start_reading_font_configuration();
    qInstallMessageHandler(print_only_fatal_toolkit_messages);
    gui::disable_session_bus_autolaunch();
    // The menus are always the window's own. Otherwise every menu bar first
    // asks the session bus whether the desktop shows menus outside the
    // window, and waits for the answer before the window can show.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication application(argc, argv);
    gui::app_style();
    gui::install_tooltips();
    QFont font = QApplication::font();
    font.setPixelSize(16);
    QApplication::setFont(font);

    auto booted = app::App::boot(args, gui::qt_platform(), files);
    gui::Runtime runtime(std::move(booted.app));
    font_configuration.join();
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
    // A script reads a command's own output; the program's records stay out
    // of it unless asked for.
    if (cli::starts_with_command(argc, argv) && !std::getenv("PACEWRIGHT_LOG")) spdlog::set_level(spdlog::level::err);
    auto& log = util::logger("pacewright");
    log.debug("Parsing command line parameters.");
    const app::FileLocations files = app::locate_files(app::this_process());
    const cli::ParsedCommandLine parsed = cli::parse_command_line(argc, argv, files);
    if (parsed.exit_status) return *parsed.exit_status;
    if (parsed.command) return cli::run_command(*parsed.command, files);
    const app::Args& args = parsed.window;
    log.debug("Parsed command line parameters: Args {{ plan: {}, user: {}, settings: {}, model: {} }}",
              describe(args.plan), describe(args.user), describe(args.settings), describe(args.model));

    log.debug("Launching the app.");
    return run_gui(argc, argv, args, files);
}

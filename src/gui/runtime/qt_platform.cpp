/*
 * Fills the application's file and folder callbacks with Qt dialogs, and turns each answer into an
 * optional path in standard C++ types.
 */
#include "gui/runtime/qt_platform.h"

#include <QApplication>
#include <QFileDialog>

namespace gui {
namespace {

// Name "Plan" and extension "json" give "Plan (*.json)", so the extension must come without its
// dot.
QString filter_text(const app::FileFilter& filter) {
    return QStringLiteral("%1 (*.%2)")
        .arg(QString::fromStdString(filter.name), QString::fromStdString(filter.extension));
}

// Qt returns an empty path when the user cancels; callers get nullopt instead.
std::optional<std::string> chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

}  // namespace

app::Platform qt_platform() {
    app::Platform platform = app::Platform::without_dialogs();
    platform.choose_file_to_open = [](const app::FileFilter& filter) {
        return chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), {}, {}, filter_text(filter)));
    };
    platform.choose_file_to_save = [](const app::FileFilter& filter, const std::string& suggested_name) {
        // Qt takes the start folder and the proposed file name in this one argument.
        return chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), {},
                                                   QString::fromStdString(suggested_name), filter_text(filter)));
    };
    platform.choose_folder = [](const std::string& title) {
        return chosen(QFileDialog::getExistingDirectory(QApplication::activeWindow(), QString::fromStdString(title)));
    };
    return platform;
}

}  // namespace gui

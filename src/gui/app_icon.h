#pragma once

#include <string_view>

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "app/window.h"

namespace gui {

// The application icon: a calendar page with a bicycle, a runner and a
// swimmer, kept in the program as SVG text.
std::string_view app_icon_svg();

// The icon drawn at `pixels` square, or a null pixmap when it cannot be
// rendered.
QPixmap app_icon_pixmap(int pixels);

struct WindowSettings {
    QSize size;
    QSize minimum_size;
    QIcon icon;  // null: the window system's default icon
};

WindowSettings app_window_settings(app::WindowKind kind);

}  // namespace gui

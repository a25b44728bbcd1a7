#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "app/windows/window.h"

namespace gui {

// The application icon, a calendar page with a bicycle, a runner and a
// swimmer, drawn at `pixels` square, or a null pixmap when it cannot be
// rendered.
QPixmap app_icon_pixmap(int pixels);

struct WindowSettings {
    QSize size;
    QSize minimum_size;
};

WindowSettings app_window_settings(app::WindowKind kind);

// The icon every window carries, drawn at 256 px once, on first use; null
// (the window system's default icon) when it cannot be drawn. Drawing it
// takes a few milliseconds, so a window sets it once it is on screen
// rather than before its first frame.
QIcon app_window_icon();

}  // namespace gui

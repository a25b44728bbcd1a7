#pragma once

#include <QColor>
#include <QPalette>

#include "app/windows/window.h"

namespace gui {

// The extended palette every style of the program draws from: a family of
// backgrounds from the window's own colour to the strongest accent, each with
// a text colour that reads on it.
struct ThemeColors {
    QColor text;
    QColor background_base, background_base_text;
    QColor background_weak, background_weak_text;
    QColor background_strong, background_strong_text;
    QColor background_stronger, background_stronger_text;
    QColor background_strongest, background_strongest_text;
    QColor input;
    QColor primary, primary_text;
    QColor danger;
};

const ThemeColors& theme_colors(app::ThemeMode mode);
QPalette qt_palette(app::ThemeMode mode);

}  // namespace gui

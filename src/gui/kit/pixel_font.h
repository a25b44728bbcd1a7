#pragma once

#include <QFont>

namespace gui {

// `font` at a size of `pixels`: text whose size the layout fixes (dense rows,
// headings, chips) keeps it whatever the desktop's font size.
inline QFont font_in_pixels(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

template <class Widget>
Widget* in_pixels(Widget* widget, int pixels) {
    widget->setFont(font_in_pixels(widget->font(), pixels));
    return widget;
}

}  // namespace gui

#include "gui/kit/theme.h"

namespace gui {
namespace {

const ThemeColors kLight{
    .text = QColor(0x1f, 0x1f, 0x1f),
    .background_base = QColor(0xff, 0xff, 0xff),
    .background_base_text = QColor(0x1f, 0x1f, 0x1f),
    .background_weak = QColor(0xf0, 0xf0, 0xf0),
    .background_weak_text = QColor(0x1f, 0x1f, 0x1f),
    .background_strong = QColor(0xd6, 0xd6, 0xd6),
    .background_strong_text = QColor(0x1f, 0x1f, 0x1f),
    .background_stronger = QColor(0xc0, 0xc0, 0xc0),
    .background_stronger_text = QColor(0x1f, 0x1f, 0x1f),
    .background_strongest = QColor(0x8f, 0x8f, 0x8f),
    .background_strongest_text = QColor(0xff, 0xff, 0xff),
    .input = QColor(0xff, 0xff, 0xff),
    .primary = QColor(0x3a, 0x74, 0xd8),
    .primary_text = QColor(0xff, 0xff, 0xff),
    .danger = QColor(0xc6, 0x28, 0x28),
};

const ThemeColors kDark{
    .text = QColor(0xe6, 0xe6, 0xe6),
    .background_base = QColor(0x20, 0x22, 0x25),
    .background_base_text = QColor(0xe6, 0xe6, 0xe6),
    .background_weak = QColor(0x2c, 0x2f, 0x33),
    .background_weak_text = QColor(0xe6, 0xe6, 0xe6),
    .background_strong = QColor(0x44, 0x48, 0x4e),
    .background_strong_text = QColor(0xf2, 0xf2, 0xf2),
    .background_stronger = QColor(0x56, 0x5b, 0x62),
    .background_stronger_text = QColor(0xf2, 0xf2, 0xf2),
    .background_strongest = QColor(0x7d, 0x83, 0x8b),
    .background_strongest_text = QColor(0x10, 0x10, 0x10),
    .input = QColor(0x2a, 0x2c, 0x30),
    .primary = QColor(0x5b, 0x8d, 0xef),
    .primary_text = QColor(0xff, 0xff, 0xff),
    .danger = QColor(0xef, 0x53, 0x50),
};

}  // namespace

const ThemeColors& theme_colors(app::ThemeMode mode) { return mode == app::ThemeMode::Dark ? kDark : kLight; }

QPalette qt_palette(app::ThemeMode mode) {
    const ThemeColors& c = theme_colors(mode);
    QPalette palette;
    palette.setColor(QPalette::Window, c.background_base);
    palette.setColor(QPalette::WindowText, c.text);
    palette.setColor(QPalette::Base, c.input);
    palette.setColor(QPalette::AlternateBase, c.background_weak);
    palette.setColor(QPalette::Text, c.text);
    palette.setColor(QPalette::Button, c.background_weak);
    palette.setColor(QPalette::ButtonText, c.text);
    palette.setColor(QPalette::BrightText, c.danger);
    palette.setColor(QPalette::ToolTipBase, c.background_strong);
    palette.setColor(QPalette::ToolTipText, c.background_strong_text);
    palette.setColor(QPalette::Highlight, c.primary);
    palette.setColor(QPalette::HighlightedText, c.primary_text);
    palette.setColor(QPalette::Link, c.primary);
    QColor placeholder = c.text;
    placeholder.setAlphaF(0.5);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    palette.setColor(QPalette::Light, c.background_base.lighter(120));
    palette.setColor(QPalette::Midlight, c.background_weak);
    palette.setColor(QPalette::Mid, c.background_strong);
    palette.setColor(QPalette::Dark, c.background_stronger);
    palette.setColor(QPalette::Shadow, c.background_strongest);
    QColor disabled = c.text;
    disabled.setAlphaF(0.45);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

}  // namespace gui

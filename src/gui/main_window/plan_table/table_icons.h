#pragma once

#include <optional>
#include <string_view>

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QLabel;
class QToolButton;

#include "model/plan_choices.h"

// The plan table's monochrome icons, kept in the program as SVG and painted
// entirely in the theme's text colour when drawn.
namespace gui::plan_table {

enum class TableIcon {
    ChevronDown,
    ChevronRight,
    Calendar,
    Edit,
    Trash,
    KindOptional,
    KindFocus,
    KindX,
    IntensityEasy,
    IntensityThreshold,
    IntensityMax,
};

QPixmap tinted_icon(TableIcon icon, int pixels, const QColor& color);
// The icon in the theme's text colour, the same whether the widget showing
// it is enabled or not (a disabled button greys its icon by itself). Painted
// once per theme; the same pixmap (and cache key) until the theme changes.
QPixmap themed_icon(TableIcon icon, int pixels = 20);

// Sets the icon or picture only when it is another than shown.
void show_icon(QToolButton* button, const QPixmap& icon);
void show_picture(QLabel* label, const QPixmap& picture);
std::string_view icon_svg(TableIcon icon);

// The kind icon of a workout; nothing for a regular workout.
std::optional<TableIcon> kind_icon(model::WorkoutKind kind);
TableIcon intensity_icon(model::ActivityIntensity intensity);

}  // namespace gui::plan_table

#pragma once

#include <optional>
#include <string_view>

#include <QColor>
#include <QIcon>
#include <QPixmap>

#include "model/activity_intensity.h"
#include "model/workout_kind.h"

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
std::string_view icon_svg(TableIcon icon);

// The kind icon of a workout; nothing for a regular workout.
std::optional<TableIcon> kind_icon(model::WorkoutKind kind);
TableIcon intensity_icon(model::ActivityIntensity intensity);

}  // namespace gui::plan_table

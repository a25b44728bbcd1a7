#pragma once

#include <string_view>

#include <QColor>
#include <QPixmap>

// The program's monochrome icons are SVG drawings kept inside the program,
// drawn on a 640 unit square. Their own colours never show: every icon is
// painted entirely in one colour, the theme's text colour, when drawn.
namespace gui {

// `svg` painted in `color` at `pixels` square; drawn once per icon, size and
// colour, as rows and buttons ask for the same few icons again and again.
QPixmap tinted_svg(std::string_view svg, int pixels, const QColor& color);

enum class ToolbarIcon {
    OpenPlan,
    SavePlan,
    Undo,
    Redo,
    AddWorkout,
    FilterPlan,
    Calendar,
    ValidatePlan,
    Progress,
    ExportHtml,
    Calculators,
};

std::string_view toolbar_icon_svg(ToolbarIcon icon);

}  // namespace gui

/*
 * Turns SVG text into pixmaps of a single colour. toolbar_icon_svg picks the drawing for a toolbar
 * button, and tinted_svg returns it at a given size and colour, calling render only when its cache
 * has no match. The colour goes on after the drawing, so a drawing contributes nothing but its
 * coverage. The cache is shared by all callers without a lock, and QPixmap needs a running GUI
 * application, so calls belong on the GUI thread.
 */
#include "gui/kit/icons.h"

#include <map>
#include <string>
#include <tuple>

#include <QPainter>
#include <QSvgRenderer>

#include "gui/main_window/plan_table/table_icons.h"

// The drawings are this program's own, made for it on the 640 unit grid.
namespace gui {
namespace {

QPixmap render(std::string_view svg, int pixels, const QColor& color) {
    const qreal ratio = 2.0;  // crisp on high-density screens
    QPixmap pixmap(static_cast<int>(pixels * ratio), static_cast<int>(pixels * ratio));
    // A new pixmap starts with undefined content. The tint below goes by alpha, so leftover pixels
    // would show up in the colour.
    pixmap.fill(Qt::transparent);
    // Wraps the text without copying it, so the bytes behind `svg` must outlive the renderer. Text
    // that does not parse draws nothing and leaves the pixmap transparent.
    QSvgRenderer renderer(QByteArray::fromRawData(svg.data(), static_cast<qsizetype>(svg.size())));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    // Keep only the shape and paint it in the one colour; white cut-outs
    // stay see-through.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // The fill's alpha is multiplied by what is already there: an edge pixel at alpha 128 takes an
    // opaque colour at 128, and an empty pixel stays empty.
    painter.fillRect(pixmap.rect(), color);
    painter.end();
    // Set after painting, so the steps above count real pixels: a 20-pixel icon is painted as 40
    // by 40 and from here on measures 20 by 20 in layouts.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

QPixmap tinted_svg(std::string_view svg, int pixels, const QColor& color) {
    static std::map<std::tuple<std::string, int, QRgb>, QPixmap> cache;
    // The key holds the whole drawing text, not its address, so equal drawings share an entry and
    // the caller's text need not live on. Alpha is part of the colour.
    auto key = std::make_tuple(std::string(svg), pixels, color.rgba());
    auto found = cache.find(key);
    if (found == cache.end()) found = cache.emplace(std::move(key), render(svg, pixels, color)).first;
    // The copy shares its pixels with the cached one until either is changed, so painting on it
    // leaves the cache intact.
    return found->second;
}

std::string_view toolbar_icon_svg(ToolbarIcon icon) {
    switch (icon) {
        case ToolbarIcon::OpenPlan:  // an open folder
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><path d="M70 150 L250 150 L300 200 L520 200 L520 280" fill="none" stroke="#000" stroke-width="45" stroke-linejoin="round"/><path d="M70 150 L70 500" fill="none" stroke="#000" stroke-width="45"/><path d="M70 500 L150 270 L590 270 L500 500 Z" fill="#000" stroke="#000" stroke-width="30" stroke-linejoin="round"/></svg>)";
        case ToolbarIcon::SavePlan:  // a floppy disk
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><path d="M90 90 L470 90 L550 170 L550 550 L90 550 Z" fill="none" stroke="#000" stroke-width="45" stroke-linejoin="round"/><rect x="190" y="90" width="230" height="140" fill="#000"/><rect x="170" y="340" width="300" height="210" rx="15" fill="#000"/></svg>)";
        case ToolbarIcon::Undo:  // an arrow turning back to the left
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><path d="M160 260 L400 260 Q540 260 540 390 Q540 520 400 520 L250 520" fill="none" stroke="#000" stroke-width="55" stroke-linecap="round"/><path d="M260 140 L120 260 L260 380 Z" fill="#000" stroke="#000" stroke-width="20" stroke-linejoin="round"/></svg>)";
        // Each x is 640 minus the undo arrow's, such as 160 to 480 and 120 to 520, so a change to
        // one must be mirrored in the other.
        case ToolbarIcon::Redo:  // the undo arrow mirrored
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><path d="M480 260 L240 260 Q100 260 100 390 Q100 520 240 520 L390 520" fill="none" stroke="#000" stroke-width="55" stroke-linecap="round"/><path d="M380 140 L520 260 L380 380 Z" fill="#000" stroke="#000" stroke-width="20" stroke-linejoin="round"/></svg>)";
        case ToolbarIcon::AddWorkout:  // a plus in a circle
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><circle cx="320" cy="320" r="250" fill="none" stroke="#000" stroke-width="50"/><path d="M320 190 L320 450 M190 320 L450 320" stroke="#000" stroke-width="60" stroke-linecap="round"/></svg>)";
        case ToolbarIcon::FilterPlan:  // a funnel
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><path d="M80 110 L560 110 L370 330 L370 530 L270 470 L270 330 Z" fill="#000" stroke="#000" stroke-width="30" stroke-linejoin="round"/></svg>)";
        case ToolbarIcon::Calendar: return plan_table::icon_svg(plan_table::TableIcon::Calendar);
        case ToolbarIcon::ValidatePlan:  // a clipboard with a tick
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><rect x="110" y="110" width="420" height="470" rx="40" fill="none" stroke="#000" stroke-width="45"/><rect x="220" y="60" width="200" height="100" rx="25" fill="#000"/><path d="M200 370 L290 460 L450 270" fill="none" stroke="#000" stroke-width="60" stroke-linecap="round" stroke-linejoin="round"/></svg>)";
        // Rendered at double density, a 20-pixel button has 16 units to a pixel, so the first bar
        // runs from pixel 6 to 14.
        case ToolbarIcon::Progress:
            // Three rising bars on a baseline. Every edge lies on the 32-unit
            // grid of a 20-pixel button, so the icon is drawn without blended
            // edge pixels at its usual size.
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><rect x="96" y="352" width="128" height="192"/><rect x="256" y="224" width="128" height="320"/><rect x="416" y="96" width="128" height="448"/><rect x="64" y="576" width="512" height="32"/></svg>)";
        case ToolbarIcon::ExportHtml:  // angle brackets around a slash
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><path d="M200 170 L60 320 L200 470 M440 170 L580 320 L440 470 M370 120 L270 520" fill="none" stroke="#000" stroke-width="55" stroke-linecap="round" stroke-linejoin="round"/></svg>)";
        // The tall key at the right ends at 530, level with the wide key beside it.
        case ToolbarIcon::Calculators:  // a pocket calculator
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><rect x="120" y="60" width="400" height="520" rx="45" fill="none" stroke="#000" stroke-width="45"/><rect x="190" y="130" width="260" height="100" rx="10" fill="#000"/><rect x="190" y="290" width="70" height="60" rx="10" fill="#000"/><rect x="285" y="290" width="70" height="60" rx="10" fill="#000"/><rect x="380" y="290" width="70" height="60" rx="10" fill="#000"/><rect x="190" y="390" width="70" height="60" rx="10" fill="#000"/><rect x="285" y="390" width="70" height="60" rx="10" fill="#000"/><rect x="380" y="390" width="70" height="140" rx="10" fill="#000"/><rect x="190" y="470" width="165" height="60" rx="10" fill="#000"/></svg>)";
    }
    // Reached only by a value outside the enumeration; tinted_svg turns the empty text into a
    // transparent pixmap.
    return {};
}

}  // namespace gui

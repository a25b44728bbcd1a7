/*
 * Keeps the table's icons as SVG text and paints them as pixmaps in a wanted colour. themed_icon()
 * takes the colour from the application's palette and remembers each painted pixmap, so asking
 * again returns one with the same cache key. show_icon() and show_picture() rely on that key to
 * leave a button or label alone when it already shows the picture, which makes them cheap to call
 * on every render. The last two functions choose the icon for a workout's kind and an activity's
 * intensity.
 */
#include "gui/main_window/plan_table/table_icons.h"

#include <map>
#include <tuple>

#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include "gui/kit/icons.h"

namespace gui::plan_table {

// Square drawings on a 640 unit grid; the colour is replaced when tinted.
std::string_view icon_svg(TableIcon icon) {
    // There is no default case, so a compiler that checks enum switches can point out a new icon
    // without a drawing. The returned views point at string literals, which last as long as the
    // program.
    switch (icon) {
        case TableIcon::ChevronDown:
            // At 20 pixels one pixel covers 640 / 20 = 32 units, so this stroke of 70 units comes
            // out a little over 2 pixels wide.
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><path d="M120 230 L320 430 L520 230" fill="none" stroke="#000" stroke-width="70" stroke-linecap="round" stroke-linejoin="round"/></svg>)";
        case TableIcon::ChevronRight:
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><path d="M230 120 L430 320 L230 520" fill="none" stroke="#000" stroke-width="70" stroke-linecap="round" stroke-linejoin="round"/></svg>)";
        case TableIcon::Calendar:
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><rect x="90" y="130" width="460" height="420" rx="40" fill="none" stroke="#000" stroke-width="50"/><rect x="90" y="130" width="460" height="110" fill="#000"/><rect x="190" y="70" width="50" height="110" rx="20" fill="#000"/><rect x="400" y="70" width="50" height="110" rx="20" fill="#000"/><rect x="170" y="310" width="80" height="70" fill="#000"/><rect x="280" y="310" width="80" height="70" fill="#000"/><rect x="390" y="310" width="80" height="70" fill="#000"/><rect x="170" y="420" width="80" height="70" fill="#000"/><rect x="280" y="420" width="80" height="70" fill="#000"/></svg>)";
        case TableIcon::Edit:
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><path d="M430 90 L550 210 L250 510 L110 540 L140 400 Z" fill="none" stroke="#000" stroke-width="50" stroke-linejoin="round"/><path d="M380 140 L500 260" stroke="#000" stroke-width="50"/></svg>)";
        case TableIcon::Trash:
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><rect x="100" y="140" width="440" height="55" rx="20" fill="#000"/><rect x="250" y="80" width="140" height="80" rx="20" fill="none" stroke="#000" stroke-width="45"/><path d="M150 220 L185 560 L455 560 L490 220 Z" fill="#000"/><path d="M260 280 L270 500 M380 280 L370 500" stroke="#fff" stroke-width="35"/></svg>)";
        case TableIcon::KindOptional:
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><circle cx="320" cy="320" r="250" fill="none" stroke="#000" stroke-width="50"/><path d="M230 250 Q230 160 320 160 Q410 160 410 245 Q410 300 350 325 Q320 340 320 390" fill="none" stroke="#000" stroke-width="50" stroke-linecap="round"/><circle cx="320" cy="470" r="32" fill="#000"/></svg>)";
        case TableIcon::KindFocus:
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><path d="M320 60 L395 235 L585 250 L440 375 L485 560 L320 460 L155 560 L200 375 L55 250 L245 235 Z" fill="#000"/></svg>)";
        case TableIcon::KindX:
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><path d="M140 140 L500 500 M500 140 L140 500" stroke="#000" stroke-width="80" stroke-linecap="round"/></svg>)";
        case TableIcon::IntensityEasy:
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><rect x="70" y="70" width="500" height="500" rx="60" fill="none" stroke="#000" stroke-width="45"/><path d="M320 160 L320 470 M200 350 L320 470 L440 350" fill="none" stroke="#000" stroke-width="55" stroke-linecap="round" stroke-linejoin="round"/></svg>)";
        case TableIcon::IntensityThreshold:
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><rect x="70" y="70" width="500" height="500" rx="60" fill="none" stroke="#000" stroke-width="45"/><path d="M160 320 L470 320 M350 200 L470 320 L350 440" fill="none" stroke="#000" stroke-width="55" stroke-linecap="round" stroke-linejoin="round"/></svg>)";
        case TableIcon::IntensityMax:
            return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 640"><rect x="70" y="70" width="500" height="500" rx="60" fill="none" stroke="#000" stroke-width="45"/><path d="M320 480 L320 170 M200 290 L320 170 L440 290" fill="none" stroke="#000" stroke-width="55" stroke-linecap="round" stroke-linejoin="round"/></svg>)";
    }
    // Only a value that is no enumerator gets here, and its drawing is an empty view.
    return {};
}

// Remembers nothing itself; the cache is in themed_icon(), so code that paints often in the
// theme's colour should go through that.
QPixmap tinted_icon(TableIcon icon, int pixels, const QColor& color) {
    return tinted_svg(icon_svg(icon), pixels, color);
}

// The palette is read on each call, so a theme change is noticed at the next render without any
// signal.
QPixmap themed_icon(TableIcon icon, int pixels) {
    const QColor colour = QApplication::palette().color(QPalette::Active, QPalette::Text);
    // One cache for all callers, without a lock, so call this from the GUI thread only. Entries
    // are not removed: an icon at 20 pixels drawn first in black and then in white takes two
    // entries, and going back to black finds the first again.
    static std::map<std::tuple<TableIcon, int, QRgb>, QPixmap> painted;
    const auto key = std::make_tuple(icon, pixels, colour.rgba());
    auto found = painted.find(key);
    if (found == painted.end()) found = painted.emplace(key, tinted_icon(icon, pixels, colour)).first;
    // The copy shares its data with the cached pixmap and so has the same cache key, which
    // show_icon() and show_picture() compare.
    return found->second;
}

// A QIcon has a cache key of its own, not that of the pixmap it was made from, so the pixmap's key
// is noted in a property of the button. Calling setIcon() directly would leave that note out of
// date.
void show_icon(QToolButton* button, const QPixmap& icon) {
    static const char* const kShownKey = "shownIconKey";
    // A property never set reads as 0, and so does the key of a null pixmap: a null pixmap on a
    // fresh button changes nothing, while a painted one is set.
    if (button->property(kShownKey).toLongLong() == icon.cacheKey()) return;
    button->setProperty(kShownKey, icon.cacheKey());
    button->setIcon(icon);
}

// The label hands back the pixmap it holds, so no note is needed here. Clearing a label that has
// no picture compares 0 with 0 and does nothing.
void show_picture(QLabel* label, const QPixmap& picture) {
    if (label->pixmap().cacheKey() != picture.cacheKey()) label->setPixmap(picture);
}

std::optional<TableIcon> kind_icon(model::WorkoutKind kind) {
    switch (kind) {
        case model::WorkoutKind::Optional: return TableIcon::KindOptional;
        case model::WorkoutKind::Focus: return TableIcon::KindFocus;
        case model::WorkoutKind::X: return TableIcon::KindX;
        case model::WorkoutKind::Regular: break;
    }
    return std::nullopt;
}

// Unlike kind_icon(), this has an answer for every value: Easy and any value not listed leave the
// switch and get the easy icon.
TableIcon intensity_icon(model::ActivityIntensity intensity) {
    switch (intensity) {
        case model::ActivityIntensity::Threshold: return TableIcon::IntensityThreshold;
        case model::ActivityIntensity::Max: return TableIcon::IntensityMax;
        case model::ActivityIntensity::Easy: break;
    }
    return TableIcon::IntensityEasy;
}

}  // namespace gui::plan_table

#include "gui/kit/app_style.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleOption>
#include <QTabBar>

#include "gui/kit/deferred_icon.h"

namespace gui {
namespace {

constexpr int kTooltipWakeUpMilliseconds = 300;

QColor faded(QColor color, double opacity) {
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

QByteArray role_of(const QWidget* widget, const char* property) {
    if (!widget) return {};
    return widget->property(property).toByteArray();
}

// A tab bar of a tab widget that has a tab style: the calculator's.
bool has_tab_style(const QWidget* tab_bar) {
    return tab_bar && !role_of(tab_bar->parentWidget(), "tabStyle").isEmpty();
}

// A label's text size in pixels by its role, and the colour it is drawn in
// where the role has one of its own.
struct TextRole {
    const char* name;
    int pixels;
    QColor ThemeColors::*colour = nullptr;
    double opacity = 1.0;
};

const TextRole kTextRoles[] = {
    {"title", 20},
    {"section", 16},
    {"subheading", 14},
    {"error", 14, &ThemeColors::danger},
    {"hint", 12, &ThemeColors::background_base_text, 0.6},
    {"badge", 12, &ThemeColors::background_strong_text},
};

// Padding inside a styled push button, around its text.
QSize button_padding(const QByteArray& style) { return style == "listEntry" ? QSize(8, 5) : QSize(10, 5); }

// The calculator's tabs: 12 × 6 px of padding inside a 1 px border, and
// 2 × 4 px of margin around it.
constexpr QSize kTabPadding(12, 6);
constexpr QSize kTabMargin(2, 4);

constexpr int kToolButtonPadding = 5;

// Fields up to this height have their outline kept as a picture.
constexpr int kCachedOutlineHeight = 64;

// What `draw` paints at `rect`, drawn once into a picture kept under `key` that
// later paints copy: used for pieces that are costly to draw and shown many
// times alike. The key names everything the drawing depends on; the picture's
// size and the device's pixel ratio are added here.
void draw_through_picture(QPainter* painter, const QRect& rect, const QString& key,
                          const std::function<void(QPainter*)>& draw) {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QString sized_key = QStringLiteral("%1-%2x%3-%4").arg(key).arg(rect.width()).arg(rect.height()).arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(sized_key, &picture)) {
        picture = QPixmap(rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter picture_painter(&picture);
        picture_painter.translate(-rect.topLeft());
        draw(&picture_painter);
        picture_painter.end();
        QPixmapCache::insert(sized_key, picture);
    }
    painter->drawPixmap(rect.topLeft(), picture);
}

// A rounded rectangle on whole pixels, with a 1 px border drawn inside it
// when `border` is valid, stroked and filled with antialiasing.
void stroke_rounded_box(QPainter* painter, QRectF rect, qreal radius, const QColor& fill, const QColor& border) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (border.isValid()) {
        rect.adjust(0.5, 0.5, -0.5, -0.5);
        painter->setPen(QPen(border, 1));
    } else {
        painter->setPen(Qt::NoPen);
    }
    painter->setBrush(fill.isValid() ? QBrush(fill) : Qt::NoBrush);
    radius = std::min({radius, rect.width() / 2, rect.height() / 2});
    painter->drawRoundedRect(rect, radius, radius);
    painter->restore();
}

// Draws `colours` (one per line, outermost first) as lines `length` long,
// a run of equal colours at a time; `line(offset, count)` says where.
template <class Line>
void draw_lines(QPainter* painter, const std::vector<QColor>& colours, Line line) {
    for (std::size_t first = 0; first < colours.size();) {
        std::size_t end = first + 1;
        while (end < colours.size() && colours[end] == colours[first]) ++end;
        if (colours[first].alpha() > 0) painter->fillRect(line(int(first), int(end - first)), colours[first]);
        first = end;
    }
}

// A small box of the same radius and colours, whose corners are copied and
// whose edges and middle give the colours of the straight parts.
struct BoxPicture {
    QImage image;
    std::vector<QColor> edge;  // from the outside in, for every side alike
    QColor middle;
};

// One per radius and pair of colours the theme uses: a handful.
const BoxPicture& box_picture(int radius, const QColor& fill, const QColor& border) {
    static std::map<std::tuple<int, QRgb, QRgb>, BoxPicture> pictures;
    const auto key = std::tuple(radius, fill.isValid() ? fill.rgba() : 0u, border.isValid() ? border.rgba() : 0u);
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
    const int corner = radius + 1;
    const int side = 2 * corner + 1;
    BoxPicture picture;
    picture.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.image.fill(Qt::transparent);
    QPainter painter(&picture.image);
    stroke_rounded_box(&painter, QRectF(0, 0, side, side), radius, fill, border);
    painter.end();
    for (int y = 0; y < corner; ++y) picture.edge.push_back(picture.image.pixelColor(corner, y));
    picture.middle = picture.image.pixelColor(corner, corner);
    return pictures.emplace(key, std::move(picture)).first->second;
}

// A rounded rectangle on whole pixels, with a 1 px border drawn inside it
// when `border` is valid. Antialiased outlines cost many times more to
// stroke than to copy, and a box as large as the toolbar or a dialog is
// drawn on every paint: its corners are copied from a small picture of the
// same box, and its straight parts filled line by line in the picture's
// colours, which gives the same pixels.
void rounded_box(QPainter* painter, const QRect& rect, int radius, const QColor& fill, const QColor& border = {}) {
    const int corner = radius + 1;
    const bool whole_pixels = painter->device() && painter->device()->devicePixelRatio() == 1.0;
    if (!whole_pixels || rect.width() < 2 * corner + 1 || rect.height() < 2 * corner + 1) {
        stroke_rounded_box(painter, rect, radius, fill, border);
        return;
    }
    const BoxPicture& picture = box_picture(radius, fill, border);
    const int far = corner + 1;  // where the far corners start in the picture
    const int right = rect.right() + 1 - corner;
    const int bottom = rect.bottom() + 1 - corner;
    painter->drawImage(QPoint(rect.left(), rect.top()), picture.image, QRect(0, 0, corner, corner));
    painter->drawImage(QPoint(right, rect.top()), picture.image, QRect(far, 0, corner, corner));
    painter->drawImage(QPoint(rect.left(), bottom), picture.image, QRect(0, far, corner, corner));
    painter->drawImage(QPoint(right, bottom), picture.image, QRect(far, far, corner, corner));
    const int inner_width = rect.width() - 2 * corner;
    const int inner_height = rect.height() - 2 * corner;
    const int inner_left = rect.left() + corner;
    const int inner_top = rect.top() + corner;
    draw_lines(painter, picture.edge,
               [&](int at, int count) { return QRect(inner_left, rect.top() + at, inner_width, count); });
    draw_lines(painter, picture.edge, [&](int at, int count) {
        return QRect(inner_left, rect.bottom() + 1 - at - count, inner_width, count);
    });
    draw_lines(painter, picture.edge,
               [&](int at, int count) { return QRect(rect.left() + at, inner_top, count, inner_height); });
    draw_lines(painter, picture.edge,
               [&](int at, int count) { return QRect(rect.right() + 1 - at - count, inner_top, count, inner_height); });
    if (picture.middle.alpha() > 0)
        painter->fillRect(QRect(inner_left, inner_top, inner_width, inner_height), picture.middle);
}

void set_foreground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    if (palette.color(QPalette::WindowText) == colour && palette.isBrushSet(QPalette::Active, QPalette::WindowText))
        return;
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace

AppStyle::AppStyle() : QProxyStyle(QStringLiteral("Fusion")), m_colors(theme_colors(app::ThemeMode::Light)) {}

void AppStyle::set_theme(app::ThemeMode mode) {
    m_colors = theme_colors(mode);
    for (QWidget* widget : QApplication::allWidgets()) give_role(widget);
}

void AppStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // The calculator's tabs light up under the pointer.
    if (qobject_cast<QTabBar*>(widget) && has_tab_style(widget)) widget->setAttribute(Qt::WA_Hover);
    give_role(widget);
}

// What a role changes beyond drawing: text size, a colour the children of
// the widget inherit, and room for a border or padding.
void AppStyle::give_role(QWidget* widget) const {
    if (const QByteArray role = role_of(widget, "textRole"); !role.isEmpty()) {
        for (const TextRole& text : kTextRoles) {
            if (role != text.name) continue;
            QFont font = widget->font();
            font.setPixelSize(text.pixels);
            if (role == "badge") font.setWeight(QFont::DemiBold);
            if (font != widget->font()) widget->setFont(font);
            if (text.colour) set_foreground(widget, faded(m_colors.*text.colour, text.opacity));
        }
        return;
    }
    const QByteArray frame = role_of(widget, "frameStyle");
    if (frame.isEmpty()) return;
    if (frame == "tooltip") set_foreground(widget, m_colors.background_strong_text);
    if (auto* shaped = qobject_cast<QFrame*>(widget); shaped && frame != "rule" && shaped->frameWidth() != 1) {
        // The border takes its pixel from the content, as a drawn frame does.
        shaped->setFrameShape(QFrame::Box);
        shaped->setLineWidth(1);
    }
}

bool AppStyle::draw_frame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const QByteArray frame = role_of(widget, "frameStyle");
    const QRect rect = option->rect;
    if (frame == "dialog")
        rounded_box(painter, rect, 5, m_colors.background_base, m_colors.background_strong);
    else if (frame == "box")
        // A box that takes the keyboard (a report's rule) shows it has it.
        rounded_box(painter, rect, 5, {},
                    option->state.testFlag(State_HasFocus) ? m_colors.primary : m_colors.background_strong);
    else if (frame == "tooltip")
        rounded_box(painter, rect, 4, m_colors.background_strong, m_colors.background_strongest);
    else if (frame == "rule")
        painter->fillRect(rect, m_colors.background_strong);
    else if (role_of(widget, "textRole") == "badge")
        // A label's frame rectangle is its contents rectangle: the pill
        // takes the whole label, so its padding is inside it.
        rounded_box(painter, widget->rect(), 9, m_colors.background_strong);
    else
        return false;
    return true;
}

bool AppStyle::draw_push_button(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const QByteArray style = role_of(widget, "buttonStyle");
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (style.isEmpty() || !button) return false;
    const bool enabled = option->state.testFlag(State_Enabled);
    const bool hovered = enabled && option->state.testFlag(State_MouseOver);
    QColor fill;
    QColor text = m_colors.text;
    if (style == "listEntry") {
        if (widget->property("selected").toBool()) {
            fill = m_colors.background_strong;
            text = m_colors.background_strong_text;
        } else if (hovered) {
            fill = m_colors.background_weak;
            text = m_colors.background_weak_text;
        }
    } else {
        fill = !enabled                                          ? faded(m_colors.background_strong, 0.5)
               : hovered || option->state.testFlag(State_Sunken) ? m_colors.background_stronger
                                                                 : m_colors.background_strong;
        text = enabled ? m_colors.background_strong_text : faded(m_colors.background_strong_text, 0.5);
    }
    // The keyboard's place shows as a ring in the accent colour.
    const QColor ring = option->state.testFlag(State_HasFocus) ? m_colors.primary : QColor();
    rounded_box(painter, option->rect, 2, fill, ring);

    const QSize padding = button_padding(style);
    QRect inside = option->rect.adjusted(padding.width(), 0, -padding.width(), 0);
    if (!button->icon.isNull()) {
        const QPixmap icon = button->icon.pixmap(button->iconSize, painter->device()->devicePixelRatio(),
                                                 enabled ? QIcon::Normal : QIcon::Disabled);
        const QRect icon_rect(inside.left(), inside.center().y() - button->iconSize.height() / 2,
                              button->iconSize.width(), button->iconSize.height());
        painter->drawPixmap(icon_rect, icon);
        inside.setLeft(icon_rect.right() + 1 + 4);
    }
    const Qt::Alignment align = style == "listEntry" || !button->icon.isNull() ? Qt::AlignLeft : Qt::AlignHCenter;
    int flags = int(align | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine);
    if (!proxy()->styleHint(SH_UnderlineShortcut, option, widget)) flags |= Qt::TextHideMnemonic;
    painter->save();
    painter->setPen(text);
    painter->drawText(
        inside, flags,
        button->fontMetrics.elidedText(button->text, Qt::ElideRight, inside.width(), Qt::TextShowMnemonic));
    painter->restore();
    return true;
}

bool AppStyle::draw_tab_shape(const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    if (!has_tab_style(widget)) return false;
    const QRect shape =
        option->rect.adjusted(kTabMargin.width(), kTabMargin.height(), -kTabMargin.width(), -kTabMargin.height());
    const QColor fill = option->state.testFlag(State_Selected)    ? m_colors.background_base
                        : option->state.testFlag(State_MouseOver) ? m_colors.background_strong
                                                                  : m_colors.background_weak;
    rounded_box(painter, shape, 4, fill, m_colors.background_strong);
    return true;
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    // A field's outline is an antialiased rounded rectangle, which costs many
    // times more to stroke than to copy, and the plan table shows dozens of
    // fields of a few sizes.
    if (element == PE_FrameLineEdit && option->rect.height() <= kCachedOutlineHeight && option->rect.isValid()) {
        const QString key = QStringLiteral("pacewright-field-outline-%1-%2")
                                .arg(int(option->state & (State_HasFocus | State_Enabled)))
                                .arg(option->palette.cacheKey());
        draw_through_picture(painter, option->rect, key,
                             [&](QPainter* into) { QProxyStyle::drawPrimitive(element, option, into, widget); });
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void AppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
    switch (element) {
        case CE_ShapedFrame:
            if (draw_frame(option, painter, widget)) return;
            break;
        case CE_PushButton:
            if (draw_push_button(option, painter, widget)) return;
            break;
        case CE_TabBarTabShape:
            if (draw_tab_shape(option, painter, widget)) return;
            break;
        default: break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// The toolbar's buttons: an icon on nothing, a soft square under the pointer
// and a stronger one while pressed.
void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                  const QWidget* widget) const {
    // Fusion fills a scroll bar's groove and handle with gradients, which the
    // raster engine spreads over pool threads for anything this tall; the
    // table's scroll bar is drawn again with every frame of the content.
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ScrollBar && bar && option->rect.isValid()) {
        const QString key = QStringLiteral("pacewright-scroll-bar-%1-%2-%3-%4-%5-%6-%7-%8-%9")
                                .arg(bar->minimum)
                                .arg(bar->maximum)
                                .arg(bar->sliderPosition)
                                .arg(bar->pageStep)
                                .arg(int(bar->orientation) | int(bar->upsideDown) << 4 | int(bar->direction) << 8)
                                .arg(int(bar->state))
                                .arg(int(bar->activeSubControls))
                                .arg(int(bar->subControls))
                                .arg(bar->palette.cacheKey());
        draw_through_picture(painter, option->rect, key,
                             [&](QPainter* into) { QProxyStyle::drawComplexControl(control, option, into, widget); });
        return;
    }
    const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (control != CC_ToolButton || !tool || role_of(widget, "buttonStyle") != "toolbar") {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const bool enabled = option->state.testFlag(State_Enabled);
    if (enabled && option->state.testFlag(State_Sunken))
        rounded_box(painter, option->rect, 4, m_colors.background_strong);
    else if (enabled && option->state.testFlag(State_MouseOver))
        rounded_box(painter, option->rect, 4, m_colors.background_weak);
    QStyleOptionToolButton label = *tool;
    label.rect =
        option->rect.adjusted(kToolButtonPadding, kToolButtonPadding, -kToolButtonPadding, -kToolButtonPadding);
    label.state &= ~(State_Sunken | State_MouseOver);
    proxy()->drawControl(CE_ToolButtonLabel, &label, painter, widget);
}

QSize AppStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                 const QWidget* widget) const {
    switch (type) {
        case CT_PushButton:
            if (const QByteArray style = role_of(widget, "buttonStyle"); !style.isEmpty())
                return contents + 2 * button_padding(style);
            break;
        case CT_ToolButton:
            if (role_of(widget, "buttonStyle") == "toolbar")
                return contents + QSize(2 * kToolButtonPadding, 2 * kToolButtonPadding);
            break;
        case CT_TabBarTab:
            if (has_tab_style(widget)) return contents + 2 * (kTabPadding + kTabMargin + QSize(1, 1));
            break;
        default: break;
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

int AppStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    // The calculator's tabs bring their own room, added in sizeFromContents.
    const bool tab_space = metric == PM_TabBarTabHSpace || metric == PM_TabBarTabVSpace;
    if (tab_space && has_tab_style(widget)) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returned) const {
    if (hint == SH_ToolTip_WakeUpDelay) return kTooltipWakeUpMilliseconds;
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

// Standard icons Qt gives some widgets as they are made but that show only
// later: a menu bar's overflow button, shown when the menus do not fit, and
// a field's clear button, shown once there is text. The base style reads
// them from the icon theme and image files, which first loads the theme's
// index and every image format plugin: costs the first window would
// otherwise wait for. They are read when first drawn instead.
constexpr QStyle::StandardPixmap kIconsShownLater[] = {
    QStyle::SP_ToolBarHorizontalExtensionButton,
    QStyle::SP_ToolBarVerticalExtensionButton,
    QStyle::SP_LineEditClearButton,
};

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (std::find(std::begin(kIconsShownLater), std::end(kIconsShownLater), icon) == std::end(kIconsShownLater))
        return QProxyStyle::standardIcon(icon, option, widget);
    // The option and the widget do not outlive this call; of the two, the
    // icon depends only on the option's layout direction.
    std::optional<Qt::LayoutDirection> direction;
    if (option) direction = option->direction;
    return deferred_icon([base = QPointer<QStyle>(baseStyle()), icon, direction] {
        if (!base) return QIcon();
        if (!direction) return base->standardIcon(icon);
        QStyleOption kept;
        kept.direction = *direction;
        return base->standardIcon(icon, &kept);
    });
}

void AppStyle::prepare_icons_shown_later() {
    if (m_icons_shown_later_prepared) return;
    m_icons_shown_later_prepared = true;
    // What the first read loads stays loaded; the later reads are quick.
    for (const StandardPixmap icon : kIconsShownLater) baseStyle()->standardIcon(icon).pixmap(16);
}

AppStyle& app_style() {
    if (auto* style = dynamic_cast<AppStyle*>(QApplication::style())) return *style;
    auto* style = new AppStyle;
    QApplication::setStyle(style);
    return *style;
}

}  // namespace gui

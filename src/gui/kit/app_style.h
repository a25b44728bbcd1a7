#pragma once

#include <QProxyStyle>

#include "app/windows/window.h"
#include "gui/kit/theme.h"

namespace gui {

// The program's look on top of Fusion. The layout kit marks widgets with a
// role in a dynamic property (a label's "textRole", a frame's "frameStyle", a
// button's "buttonStyle", a tab widget's "tabStyle"); this style gives each
// role its size, colours and shape from the theme. It stands in for an
// application style sheet, which restyles a whole widget tree each time it is
// reparented and puts every paint through its rule matching: opening a
// dialog over a large plan cost several times as much with one.
class AppStyle final : public QProxyStyle {
public:
    AppStyle();

    // The colours of `mode`, given again to every widget that has a role.
    void set_theme(app::ThemeMode mode);

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override;
    // A few standard icons are read only when first drawn (see the source).
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    // Reads those icons once, so that the first of them to show is drawn at
    // once: for the idle time after the first window is on screen.
    void prepare_icons_shown_later();

private:
    void give_role(QWidget* widget) const;
    bool draw_frame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    bool draw_push_button(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    bool draw_tab_shape(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    ThemeColors m_colors;
    bool m_icons_shown_later_prepared = false;
};

// The application's AppStyle, made its style first if it has another.
AppStyle& app_style();

}  // namespace gui

#include "gui/kit/app_icon.h"

#include <QPainter>
#include <QSvgRenderer>

#include "util/logging.h"

namespace gui {
namespace {

constexpr std::string_view kIconSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256" width="256" height="256">
<rect x="24" y="44" width="208" height="192" rx="20" fill="#ffffff" stroke="#2b2b2b" stroke-width="12"/>
<path d="M24 64a20 20 0 0 1 20-20h168a20 20 0 0 1 20 20v20H24z" fill="#2b2b2b"/>
<rect x="68" y="18" width="18" height="44" rx="9" fill="#8a8a8a" stroke="#2b2b2b" stroke-width="5"/>
<rect x="170" y="18" width="18" height="44" rx="9" fill="#8a8a8a" stroke="#2b2b2b" stroke-width="5"/>
<g stroke="#c8c8c8" stroke-width="4" stroke-linecap="round">
<path d="M38 158H218M128 158V226"/>
</g>
<g fill="none" stroke="#2b2b2b" stroke-width="6" stroke-linecap="round" stroke-linejoin="round">
<circle cx="90" cy="128" r="20"/>
<circle cx="166" cy="128" r="20"/>
<path d="M90 128L124 128L112 100M124 128L152 102L166 128M112 100L90 128M114 100H150M104 96H120M148 94L158 94"/>
<path d="M80 180L72 204M64 188L80 184L94 194M72 204L88 218M72 204L58 212L52 204"/>
<path d="M162 190L180 178L202 186M160 194L196 196"/>
<path d="M140 208q10-7 20 0t20 0t20 0t14 0M140 220q10-7 20 0t20 0t20 0t14 0"/>
</g>
<circle cx="84" cy="170" r="8" fill="#2b2b2b"/>
<circle cx="150" cy="188" r="8" fill="#2b2b2b"/>
</svg>)svg";

}  // namespace

std::string_view app_icon_svg() { return kIconSvg; }

QPixmap app_icon_pixmap(int pixels) {
    QSvgRenderer renderer(QByteArray::fromRawData(kIconSvg.data(), static_cast<qsizetype>(kIconSvg.size())));
    if (!renderer.isValid()) return {};
    QImage canvas(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull()) return {};
    canvas.fill(Qt::transparent);
    // Scaled uniformly so the longer side fills the square.
    const QSizeF drawing = renderer.viewBoxF().size();
    const double scale = pixels / std::max(drawing.width(), drawing.height());
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), drawing * scale));
    painter.end();
    return QPixmap::fromImage(canvas);
}

WindowSettings app_window_settings(app::WindowKind kind) {
    WindowSettings settings;
    if (kind == app::WindowKind::Main) {
        settings.size = QSize(1280, 800);
        settings.minimum_size = QSize(900, 600);
    } else {
        settings.size = QSize(900, 700);
        settings.minimum_size = QSize(600, 400);
    }
    return settings;
}

QIcon app_window_icon() {
    // Rendered once: every window carries the same icon.
    static const QIcon icon = [] {
        const QPixmap pixmap = app_icon_pixmap(256);
        if (pixmap.isNull()) {
            util::logger("pacewright::gui::app_icon")
                .warn("Could not render the embedded app icon; using the default icon.");
            return QIcon();
        }
        return QIcon(pixmap);
    }();
    return icon;
}

}  // namespace gui

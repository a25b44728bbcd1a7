/*
 * Renders the embedded SVG to a pixmap and supplies windows with their icon and sizes. A failed
 * rendering passes up as a null pixmap, which the window icon turns into a logged warning and a
 * null icon.
 */
#include "gui/kit/app_icon.h"

#include <algorithm>

#include <QPainter>
#include <QSvgRenderer>

#include "gui/kit/app_icon_svg.h"
#include "util/logging.h"

namespace gui {

QPixmap app_icon_pixmap(int pixels) {
    // The byte array points at the embedded data without copying it.
    QSvgRenderer renderer(QByteArray::fromRawData(kAppIconSvg.data(), static_cast<qsizetype>(kAppIconSvg.size())));
    if (!renderer.isValid()) return {};
    QImage canvas(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A size of zero or less ends here, as QImage is then null.
    if (canvas.isNull()) return {};
    // A new QImage holds uninitialised pixels.
    canvas.fill(Qt::transparent);
    // Scaled uniformly so the longer side fills the square.
    const QSizeF drawing = renderer.viewBoxF().size();
    // A 200 × 100 drawing at 256 pixels gets scale 1.28 and covers 256 × 128 from the top left.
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
            // The static keeps this null icon too, so a failure is neither retried nor logged
            // again.
            return QIcon();
        }
        return QIcon(pixmap);
    }();
    return icon;
}

}  // namespace gui

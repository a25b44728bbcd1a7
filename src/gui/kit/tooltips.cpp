#include "gui/kit/tooltips.h"

#include <algorithm>

#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>

namespace gui {
namespace {

constexpr int kGap = 6;

// Qt's own tooltip window, once shown.
QWidget* shown_tip_label() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible()) return top;
    return nullptr;
}

// Takes the tooltip events of every widget and shows the tip above the
// widget instead of under the pointer.
class TooltipPlacement final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
        // The widget under the pointer or the nearest one around it that
        // has a tip, as Qt itself would ask them in turn.
        for (auto* widget = static_cast<QWidget*>(watched); widget; widget = widget->parentWidget()) {
            if (!widget->toolTip().isEmpty()) {
                show_tooltip_above(widget);
                return true;
            }
            if (widget->isWindow()) break;
        }
        return false;
    }
};

}  // namespace

void install_tooltips() { qApp->installEventFilter(new TooltipPlacement(qApp)); }

void show_tooltip_above(QWidget* tip) {
    const QRect area(tip->mapToGlobal(QPoint(0, 0)), tip->size());
    QToolTip::showText(area.center(), tip->toolTip(), tip, tip->rect());
    QWidget* label = shown_tip_label();
    if (!label) return;
    QPoint at(area.center().x() - label->width() / 2, area.top() - kGap - label->height());
    if (const QScreen* screen = tip->screen()) {
        const QRect screen_area = screen->availableGeometry();
        if (at.y() < screen_area.top()) at.setY(area.bottom() + 1 + kGap);
        at.setX(std::clamp(at.x(), screen_area.left(),
                           std::max(screen_area.left(), screen_area.right() + 1 - label->width())));
    }
    // move() places the window's frame, where the platform gives it one;
    // the gap is measured to the tip itself.
    label->move(at - (label->geometry().topLeft() - label->pos()));
}

}  // namespace gui

#include "gui/kit/modal_layer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QWheelEvent>

#include "gui/kit/layout.h"
#include "gui/runtime/focus_order.h"

namespace gui {
namespace {

const QColor kDim(0, 0, 0, 191);  // black at 75 %

bool is_user_input(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: return true;
        default: return false;
    }
}

// The widget an object belongs to: itself, or the widget that owns it (a
// keyboard shortcut belongs to its parent widget).
const QWidget* owning_widget(const QObject* object) {
    while (object && !object->isWidgetType()) object = object->parent();
    return static_cast<const QWidget*>(object);
}

}  // namespace

QImage dimmed_copy(const QImage& frame, const QRect& area) {
    const QImage::Format format = frame.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
        QImage copy = frame.copy(area);
        QPainter(&copy).fillRect(copy.rect(), kDim);
        return copy;
    }
    // Every channel, alpha too, shifted down to a quarter; the alpha then
    // gets back what black at 75 % adds, so an opaque pixel stays opaque.
    // Copying the frame and filling the copy with the dim colour took three
    // passes over megabytes of pixels, the fill spread over threads that had
    // to be woken and waited for; this is one pass the compiler vectorises.
    constexpr quint32 kQuarterOfEachChannel = 0x3f3f3f3f;
    constexpr quint32 kAddedAlpha = 0xc0000000;
    QImage copy(area.size(), format);
    const int width = area.width();
    for (int y = 0; y < area.height(); ++y) {
        const quint32* __restrict from = reinterpret_cast<const quint32*>(frame.constScanLine(area.y() + y)) + area.x();
        quint32* __restrict to = reinterpret_cast<quint32*>(copy.scanLine(y));
        for (int x = 0; x < width; ++x) to[x] = ((from[x] >> 2) & kQuarterOfEachChannel) + kAddedAlpha;
    }
    return copy;
}

ModalLayer::ModalLayer(QWidget* parent, QWidget* covered) : QWidget(parent), m_covered(covered) {
    setAttribute(Qt::WA_NoMousePropagation);
    setMouseTracking(true);
    // Holds the focus while a dialog without fields is open, so keys reach
    // the window's shortcuts and nothing beneath.
    setFocusPolicy(Qt::ClickFocus);
    auto* centre = new QGridLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    hide();
}

void ModalLayer::show_dialog(QWidget* dialog) {
    if (m_dialog) {
        // Hiding the widget that has the focus would hand the focus on to
        // whichever widget follows it in the focus chain, with all its text
        // selected: the focus leaves the dialog first.
        if (QWidget* focused = QApplication::focusWidget(); focused && (focused == this || isAncestorOf(focused)))
            focused->clearFocus();
        m_dialog->hide();
        m_dialog->deleteLater();
    }
    m_dialog = dialog;
    if (!dialog) {
        hide();
        set_backdrop({});
        qApp->removeEventFilter(this);
        // Back where the user was before the dialog opened.
        if (m_return_focus && m_return_focus->isVisible() && m_return_focus->isEnabled())
            m_return_focus->setFocus(Qt::OtherFocusReason);
        m_return_focus = nullptr;
        return;
    }
    static_cast<QGridLayout*>(layout())->addWidget(dialog, 0, 0, Qt::AlignCenter);
    // Small and medium dialogs keep their width; large ones take the room.
    if (dialog->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding)
        layout()->setAlignment(dialog, {});
    else if (dialog->sizePolicy().verticalPolicy() == QSizePolicy::Expanding)
        layout()->setAlignment(dialog, Qt::AlignHCenter);
    setGeometry(parentWidget()->rect());
    raise();
    if (!isVisible()) {
        set_backdrop(dimmed_backdrop());
        m_return_focus = QApplication::focusWidget();
        // Everything beneath is out of reach, the keyboard included: typing
        // must not land in a field the layer covers. Input meant for it is
        // dropped on the way, which costs nothing while no dialog is open;
        // disabling the covered widgets instead would restyle every one.
        qApp->installEventFilter(this);
    }
    show();
    focus_first_field();
}

// The control the dialog names as its start, else the first field, as a
// desktop dialog starts; a dialog of buttons alone starts with none chosen,
// so Space cannot answer by accident.
void ModalLayer::focus_first_field() {
    for (QWidget* marked : findChildren<QWidget*>())
        if (layout::is_focused_on_open(marked) && marked->isVisibleTo(this) && marked->isEnabled()) {
            marked->setFocus(Qt::TabFocusReason);
            // A report's first failed rule may lie below what the dialog shows.
            for (QWidget* outer = marked->parentWidget(); outer && outer != this; outer = outer->parentWidget())
                if (auto* scroller = qobject_cast<QScrollArea*>(outer)) scroller->ensureWidgetVisible(marked);
            return;
        }
    QWidget* first = next_in_reading_order(this, true);
    QWidget* field = first;
    while (field && qobject_cast<QAbstractButton*>(field)) {
        field = next_in_reading_order(field, true);
        if (field == first) field = nullptr;
    }
    if (field)
        field->setFocus(Qt::TabFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

QImage ModalLayer::dimmed_backdrop() {
    QWidget* top = window();
    QBackingStore* store = top->backingStore();
    if (!store || !top->isVisible()) return {};
    // Whatever is still waiting to be drawn is drawn first, so the copy shows
    // the content as it is now.
    QCoreApplication::sendPostedEvents(top, QEvent::UpdateRequest);
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) return {};
    const auto& frame = *static_cast<const QImage*>(device);
    const qreal ratio = frame.devicePixelRatio();
    const QRect area(QPointF(mapTo(top, QPoint(0, 0))).toPoint() * ratio, size() * ratio);
    if (!frame.rect().contains(area)) return {};
    QImage backdrop = dimmed_copy(frame, area);
    backdrop.setDevicePixelRatio(ratio);
    return backdrop;
}

void ModalLayer::set_backdrop(QImage backdrop) {
    m_backdrop = std::move(backdrop);
    // With the copy to show, nothing beneath needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_backdrop.isNull());
}

void ModalLayer::changeEvent(QEvent* event) {
    // New colours make the copy of the old ones wrong.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) set_backdrop({});
    QWidget::changeEvent(event);
}

bool ModalLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        if (!m_backdrop.isNull() && m_backdrop.deviceIndependentSize().toSize() != size()) set_backdrop({});
    }
    if (is_user_input(event->type()) && isVisible()) {
        const QWidget* target = owning_widget(watched);
        if (target && (target == m_covered || m_covered->isAncestorOf(target))) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ModalLayer::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (m_backdrop.isNull()) {
        painter.fillRect(rect(), kDim);
        return;
    }
    const QRect area = event->rect();
    const qreal ratio = m_backdrop.devicePixelRatio();
    painter.drawImage(area, m_backdrop, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

void ModalLayer::mousePressEvent(QMouseEvent* event) { event->accept(); }
void ModalLayer::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void ModalLayer::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void ModalLayer::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void ModalLayer::wheelEvent(QWheelEvent* event) { event->accept(); }

}  // namespace gui

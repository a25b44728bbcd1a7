#include "gui/modal_layer.h"

#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace gui {
namespace {

const QColor kDim(0, 0, 0, 191);  // black at 75 %

}  // namespace

ModalLayer::ModalLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoMousePropagation);
    setMouseTracking(true);
    auto* centre = new QGridLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    hide();
}

void ModalLayer::show_dialog(QWidget* dialog) {
    if (m_dialog) {
        m_dialog->hide();
        m_dialog->deleteLater();
    }
    m_dialog = dialog;
    if (!dialog) {
        hide();
        return;
    }
    static_cast<QGridLayout*>(layout())->addWidget(dialog, 0, 0, Qt::AlignCenter);
    // Small and medium dialogs keep their width; large ones take the room.
    if (dialog->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding) layout()->setAlignment(dialog, {});
    else if (dialog->sizePolicy().verticalPolicy() == QSizePolicy::Expanding)
        layout()->setAlignment(dialog, Qt::AlignHCenter);
    setGeometry(parentWidget()->rect());
    raise();
    show();
}

bool ModalLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void ModalLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kDim);
}

void ModalLayer::mousePressEvent(QMouseEvent* event) { event->accept(); }
void ModalLayer::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void ModalLayer::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void ModalLayer::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void ModalLayer::wheelEvent(QWheelEvent* event) { event->accept(); }

}  // namespace gui

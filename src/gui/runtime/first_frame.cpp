#include "gui/runtime/first_frame.h"

#include <utility>

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

namespace gui {
namespace {

// Watches the native window for its first exposure. The widgets are drawn
// while that event is handled; the work, posted from here, runs after it.
class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch(QObject* owner, std::function<void()> work) : QObject(owner), m_work(std::move(work)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || !static_cast<QWindow*>(watched)->isExposed()) return false;
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_work();
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> m_work;
};

}  // namespace

void after_first_frame(QWidget* window, std::function<void()> work) {
    QWindow* native = window->windowHandle();
    if (!native) {
        // Not shown yet: nothing to wait for.
        QMetaObject::invokeMethod(window, std::move(work), Qt::QueuedConnection);
        return;
    }
    native->installEventFilter(new FirstFrameWatch(window, std::move(work)));
}

}  // namespace gui

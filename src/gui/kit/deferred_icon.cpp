/*
 * Wraps a callback in a QIcon whose engine runs it when the real icon is first needed. The
 * engine's overrides forward to a shared Deferred, which keeps the icon it made. Qt clones the
 * engine when a copied icon is detached; as the clone holds the same Deferred, the callback does
 * not run again.
 */
#include "gui/kit/deferred_icon.h"

#include <memory>
#include <optional>
#include <utility>

#include <QIconEngine>

namespace gui {
namespace {

// Shared by an engine and its clones, so the icon is made once.
struct Deferred {
    std::function<QIcon()> make;
    std::optional<QIcon> made;

    const QIcon& icon() {
        // The optional tells "not made yet" from "made but empty", so a callback that returns a
        // null icon is not run on every query.
        if (!made) made = make();
        return *made;
    }
};

class DeferredIconEngine final : public QIconEngine {
public:
    explicit DeferredIconEngine(std::shared_ptr<Deferred> deferred) : m_deferred(std::move(deferred)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    // The answer depends on the real icon, so even this check makes it.
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIconEngine(m_deferred); }

private:
    const QIcon& icon() { return m_deferred->icon(); }

    std::shared_ptr<Deferred> m_deferred;
};

}  // namespace

QIcon deferred_icon(std::function<QIcon()> make) {
    return QIcon(new DeferredIconEngine(std::make_shared<Deferred>(Deferred{std::move(make), std::nullopt})));
}

}  // namespace gui

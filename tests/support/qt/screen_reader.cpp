#include "support/qt/screen_reader.h"

#include <algorithm>

#include <QAccessibleEvent>
// Qt turns its accessibility on only when the platform reports an assistive
// tool; without one (offscreen) the platform's switch is the only way in.
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>

namespace testing_qt {
namespace {

ScreenReader* g_listening = nullptr;

void set_accessibility_active(bool active) {
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

}  // namespace

ScreenReader::ScreenReader() {
    g_listening = this;
    QAccessible::installUpdateHandler(&ScreenReader::listen);
    set_accessibility_active(true);
}

ScreenReader::~ScreenReader() {
    set_accessibility_active(false);
    QAccessible::installUpdateHandler(nullptr);
    g_listening = nullptr;
}

std::size_t ScreenReader::count(QAccessible::Event type) const {
    return static_cast<std::size_t>(
        std::count_if(m_heard.begin(), m_heard.end(), [type](const Heard& heard) { return heard.type == type; }));
}

void ScreenReader::listen(QAccessibleEvent* event) {
    Heard heard;
    heard.type = event->type();
    heard.object = event->object();
    QAccessibleInterface* object = event->accessibleInterface();
    if (object != nullptr && object->isValid()) {
        heard.role = object->role();
        heard.state = object->state();
        heard.name = object->text(QAccessible::Name);
        heard.children = object->childCount();
        // A reader asks a changed table for its size to announce it.
        if (event->type() == QAccessible::TableModelChanged) {
            const auto* change = static_cast<const QAccessibleTableModelChangeEvent*>(event);
            heard.change = change->modelChangeType();
            heard.first_row = change->firstRow();
            heard.last_row = change->lastRow();
            if (QAccessibleTableInterface* table = object->tableInterface())
                heard.children = table->rowCount() * table->columnCount();
        }
    }
    if (g_listening != nullptr) g_listening->m_heard.push_back(std::move(heard));
}

}  // namespace testing_qt

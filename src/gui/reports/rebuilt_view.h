#pragma once

#include <functional>
#include <optional>
#include <utility>

#include <QBoxLayout>
#include <QWidget>

namespace gui::reports {

// A place in a dialog whose widgets are built from a value and built again
// only when the value changes. Reports are recomputed on every redraw, but
// most redraws leave them as they were.
template <class Content>
class RebuiltView {
public:
    explicit RebuiltView(std::function<QWidget*(const Content&)> build) : m_build(std::move(build)) {
        m_widget = new QWidget;
        m_slot = new QVBoxLayout(m_widget);
        m_slot->setContentsMargins(0, 0, 0, 0);
    }

    QWidget* widget() const { return m_widget; }

    void render(Content content) {
        if (m_shown && content == *m_shown) return;
        if (m_current) {
            m_current->hide();
            m_current->deleteLater();
        }
        m_current = m_build(content);
        m_slot->addWidget(m_current);
        m_shown = std::move(content);
    }

private:
    std::function<QWidget*(const Content&)> m_build;
    QWidget* m_widget;
    QVBoxLayout* m_slot;
    QWidget* m_current = nullptr;
    std::optional<Content> m_shown;
};

}  // namespace gui::reports

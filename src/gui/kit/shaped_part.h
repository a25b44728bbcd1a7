#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QBoxLayout>
#include <QWidget>

#include "app/app.h"
#include "gui/kit/form_widgets.h"
#include "gui/runtime/kept_focus.h"

namespace gui {

// Widgets built for one shape of the state, and how to bring their values up
// to date after each message.
struct BuiltPart {
    std::vector<QWidget*> widgets;
    form::Bindings bindings;
};

// A part of a dialog whose widgets depend on the state: a list that grows
// and shrinks, a body that differs without a plan. While the shape stays the
// same the widgets stay and only their values follow the state, so typing
// keeps the cursor and focus; a new shape builds them again.
template <class Shape>
class ShapedPart {
public:
    using Build = std::function<BuiltPart(const Shape&)>;

    ShapedPart(int spacing, Build build) : m_widget(new QWidget), m_build(std::move(build)) {
        m_column = new QVBoxLayout(m_widget);
        m_column->setContentsMargins(0, 0, 0, 0);
        m_column->setSpacing(spacing);
    }

    // Owned by the dialog it is placed in.
    QWidget* widget() const { return m_widget; }

    void render(Shape shape, const app::App& app) {
        if (!m_shape || *m_shape != shape) rebuild(std::move(shape));
        for (const auto& bind : m_part.bindings) bind(app);
    }

private:
    void rebuild(Shape shape) {
        const KeptFocus focus(m_part.widgets);
        BuiltPart old = std::exchange(m_part, m_build(shape));
        for (QWidget* widget : m_part.widgets) m_column->addWidget(widget);
        m_shape = std::move(shape);
        focus.restore(m_part.widgets);
        for (QWidget* widget : old.widgets) {
            m_column->removeWidget(widget);
            widget->hide();
            widget->deleteLater();
        }
    }

    QWidget* m_widget;
    QVBoxLayout* m_column;
    Build m_build;
    std::optional<Shape> m_shape;
    BuiltPart m_part;
};

}  // namespace gui

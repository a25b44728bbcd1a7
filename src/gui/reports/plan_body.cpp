/*
 * Stacks a notice and the caller's content in one widget; show_plan makes exactly one visible, so
 * it must be called whenever a plan opens or closes.
 */
#include "gui/reports/plan_body.h"

#include <QLabel>

#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"

namespace gui::reports {

PlanBody::PlanBody(QWidget* content) : m_content(content) {
    m_no_plan = layout::plain_text(QStringLiteral("No plan open"));
    m_no_plan->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_widget = layout::column({m_no_plan, content}, 0);
}

void PlanBody::show_plan(bool open) const {
    set_visible(m_no_plan, !open);
    set_visible(m_content, open);
}

}  // namespace gui::reports

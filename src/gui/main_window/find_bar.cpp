/*
 * Turns typing, keys and button presses in the find bar into messages, and draws the bar from the
 * find state. Nothing here searches: edits go out through the dispatcher, and the query, status
 * and visibility come back through render. The last focus request seen is remembered between
 * renders, so that each request is acted on once.
 */
#include "gui/main_window/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"

namespace gui {

FindBar::FindBar(Dispatch dispatch) : m_dispatch(std::move(dispatch)) {
    m_field = new QLineEdit;
    m_field->setPlaceholderText(QStringLiteral("Find in workouts and notes"));
    m_field->setAccessibleName(QStringLiteral("Find"));
    m_field->setClearButtonEnabled(true);
    m_field->installEventFilter(this);
    // textEdited is silent on setText, so text written by the program is not sent back as a query.
    connect(m_field, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_dispatch(msg::FindQueryChanged{text.toStdString()}); });
    m_status = layout::plain_text({});
    m_status->setAccessibleName(QStringLiteral("Matches"));
    QLabel* label = layout::plain_text(QStringLiteral("Find:"));
    label->setBuddy(m_field);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(label);
    row->addWidget(m_field, 1);
    row->addWidget(m_status);
    row->addWidget(layout::modal_button(QStringLiteral("Previous"), msg::FindPrevious{}, m_dispatch));
    row->addWidget(layout::modal_button(QStringLiteral("Next"), msg::FindNext{}, m_dispatch));
    row->addWidget(layout::modal_button(QStringLiteral("Close"), msg::CloseFind{}, m_dispatch));
}

void FindBar::render(const app::FindState& find) {
    set_visible(this, find.open);
    set_text(m_field, qt_text(find.query));
    const QString status = qt_text(app::find_status(find));
    set_text(m_status, status);
    if (m_field->accessibleDescription() != status) m_field->setAccessibleDescription(status);
    // A counter lets a repeated request show as a change: going from 2 to 3 focuses the field and
    // selects its text, while further renders at 3 leave cursor and selection alone.
    if (find.open && find.focus_requests != m_focus_requests) {
        m_field->setFocus(Qt::ShortcutFocusReason);
        m_field->selectAll();
    }
    // Recorded while the bar is closed too, so a count that changed then does not take the focus
    // later.
    m_focus_requests = find.focus_requests;
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_field || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (key->modifiers().testFlag(Qt::ShiftModifier))
                m_dispatch(msg::FindPrevious{});
            else
                m_dispatch(msg::FindNext{});
            // Swallowed, so that the field does not handle the key as well.
            return true;
        case Qt::Key_Escape: m_dispatch(msg::CloseFind{}); return true;
        default: return false;
    }
}

}  // namespace gui

#include "gui/runtime/top_level_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/kit/app_icon.h"
#include "gui/kit/app_style.h"
#include "gui/calculator/calculator_view.h"
#include "gui/main_window/main_view.h"
#include "gui/manual/manual_view.h"
#include "gui/kit/render_helpers.h"
#include "gui/runtime/first_frame.h"
#include "gui/runtime/shortcuts.h"

namespace gui {

TopLevelWindow::TopLevelWindow(app::WindowId id, app::WindowKind kind, Dispatch dispatch)
    : m_id(id), m_kind(kind), m_dispatch(std::move(dispatch)) {
    const WindowSettings settings = app_window_settings(kind);
    setMinimumSize(settings.minimum_size);
    // No larger than the screen's free area, so that a small screen shows
    // the whole window; the main window starts in its middle.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), settings.size);
    resize(settings.size.boundedTo(area.size()));
    if (kind == app::WindowKind::Main) move(area.center() - rect().center());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (kind == app::WindowKind::Main) {
        m_main_view = new MainView(m_dispatch);
        column->addWidget(m_main_view);
    } else if (kind == app::WindowKind::Manual) {
        m_manual_view = new manual::ManualView(m_dispatch);
        column->addWidget(m_manual_view);
    } else if (kind == app::WindowKind::Calculator) {
        m_calculator_view = new calculator::CalculatorView(m_dispatch);
        column->addWidget(m_calculator_view);
    }
}

void TopLevelWindow::render(const app::App& app) {
    const QString title = qt_text(app.title(m_id));
    if (windowTitle() != title) setWindowTitle(title);
    if (m_main_view) m_main_view->render(app);
    if (m_manual_view) m_manual_view->render(app);
    if (m_calculator_view) m_calculator_view->render(app);
}

// The window's icon is a large drawing to render and to hand to the
// desktop, and the icons of buttons that show later are read from files:
// none of them is part of the window's first frame.
void TopLevelWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_first_shown) return;
    m_first_shown = true;
    after_first_frame(this, [this] {
        if (const QIcon icon = app_window_icon(); !icon.isNull()) setWindowIcon(icon);
        app_style().prepare_icons_shown_later();
    });
}

void TopLevelWindow::closeEvent(QCloseEvent* event) {
    if (m_close_allowed) {
        event->accept();
        return;
    }
    event->ignore();
    m_dispatch(msg::WindowCloseRequested{m_id});
}

// Keys that reach the window itself were not taken by any widget inside it:
// Enter, Escape and F1 count as shortcuts only then.
void TopLevelWindow::keyPressEvent(QKeyEvent* event) {
    if (const auto action = recognise_shortcut(key_press_of(*event))) {
        m_dispatch(msg::KeyboardShortcut{m_id, *action});
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace gui

#pragma once

#include <functional>

#include <QWidget>

#include "app/app.h"
#include "app/windows/window.h"
#include "gui/runtime/dispatch.h"

namespace gui {

class MainView;
namespace manual {
class ManualView;
}
namespace calculator {
class CalculatorView;
}

// One of the program's windows. It never closes on its own: a close request
// from the window system becomes a message, and the window goes only when
// the runtime carries out the application's answer.
class TopLevelWindow final : public QWidget {
public:
    TopLevelWindow(app::WindowId id, app::WindowKind kind, Dispatch dispatch);

    app::WindowId id() const { return m_id; }
    app::WindowKind kind() const { return m_kind; }
    // The main window's content; nullptr for the tool windows.
    MainView* main_view() const { return m_main_view; }
    // The manual window's content; nullptr for the others.
    manual::ManualView* manual_view() const { return m_manual_view; }
    // The calculator window's content; nullptr for the other windows.
    calculator::CalculatorView* calculator_view() const { return m_calculator_view; }

    void render(const app::App& app);
    // Lets the next close event through.
    void allow_close() { m_close_allowed = true; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    app::WindowId m_id;
    app::WindowKind m_kind;
    Dispatch m_dispatch;
    MainView* m_main_view = nullptr;
    manual::ManualView* m_manual_view = nullptr;
    calculator::CalculatorView* m_calculator_view = nullptr;
    bool m_close_allowed = false;
    bool m_first_shown = false;
};

}  // namespace gui

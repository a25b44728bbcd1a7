#pragma once

#include <QWidget>

#include "app/app.h"
#include "gui/runtime/dispatch.h"
#include "gui/kit/form_widgets.h"

class QTabWidget;

namespace gui::calculator {

// The calculator window's content: five tabs, each drawn from the
// calculator state after every message.
class CalculatorView final : public QWidget {
public:
    explicit CalculatorView(const Dispatch& dispatch);

    void render(const app::App& app);
    QTabWidget* tabs() const { return m_tabs; }

private:
    QTabWidget* m_tabs;
    form::Bindings m_bindings;
};

}  // namespace gui::calculator

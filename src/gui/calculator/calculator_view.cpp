#include "gui/calculator/calculator_view.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/calculator/pages.h"

namespace gui::calculator {

CalculatorView::CalculatorView(const Dispatch& dispatch) : m_tabs(new QTabWidget) {
    using Tab = app::CalculatorTab;
    const auto add = [this](QWidget* page, Tab tab) { m_tabs->addTab(page, form::display(tab)); };
    add(pace_velocity_page(dispatch, m_bindings), Tab::PaceVelocity);
    add(percentage_page(dispatch, m_bindings), Tab::PaceVelocityPercent);
    add(race_time_page(dispatch, m_bindings), Tab::RaceTimeEstimator);
    add(lactate_page(dispatch, m_bindings), Tab::LactateThresholds);
    add(vdot_page(dispatch, m_bindings), Tab::VdotPaces);
    m_tabs->setProperty("tabStyle", "calculator");
    m_tabs->setDocumentMode(true);
    m_tabs->setAccessibleName(QStringLiteral("Calculators"));
    QObject::connect(m_tabs, &QTabWidget::currentChanged, this, [dispatch](int index) {
        if (index >= 0) dispatch(msg::CalculatorTabSelected{static_cast<app::CalculatorTab>(index)});
    });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_tabs);
}

void CalculatorView::render(const app::App& app) {
    const int tab = static_cast<int>(app.calculator.tab);
    if (m_tabs->currentIndex() != tab) {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(tab);
    }
    for (const form::Binding& bind : m_bindings) bind(app);
}

}  // namespace gui::calculator

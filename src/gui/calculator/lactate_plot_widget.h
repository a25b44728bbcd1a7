#pragma once

#include <QWidget>

#include "calculators/lactate_plot.h"

namespace gui::calculator {

// Lactate against speed: the measured stages, the fitted curve when there
// is one, and the two thresholds marked and named. It draws what the core
// worked out and computes nothing but where things go on the screen.
class LactatePlotWidget final : public QWidget {
    Q_OBJECT

public:
    LactatePlotWidget();

    // Repaints only when the plot changed.
    void show_plot(const calculators::LactatePlot& plot);
    const calculators::LactatePlot& plot() const { return m_plot; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    calculators::LactatePlot m_plot;
};

}  // namespace gui::calculator

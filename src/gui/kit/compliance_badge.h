#pragma once

#include <QColor>
#include <QStaticText>
#include <QWidget>

#include "calculators/compliance.h"

namespace gui {

// The fill of a workout's compliance badge. Light text reads on each of them,
// and each stands apart from the light and the dark window background alike;
// the badge's text says the same, so the colour is never the only signal.
QColor compliance_fill(calculators::ComplianceMark mark);

// A small rounded badge with a workout's compliance: "✓ 101 %", "✗ missed".
// It takes no room when the workout has no mark, and tells screen readers
// the mark in words.
class ComplianceBadge final : public QWidget {
public:
    explicit ComplianceBadge(QWidget* parent = nullptr);

    void show_compliance(const calculators::Compliance& compliance);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    calculators::Compliance m_shown{calculators::ComplianceMark::None, {}};
    QStaticText m_text;
};

}  // namespace gui

#pragma once

#include <QLabel>
#include <QStaticText>

namespace gui::plan_table {

// A one-line plain-text label that keeps its laid-out text between paints.
// The rows on screen hold about a hundred labels, and a QLabel lays out and
// shapes its text anew on every paint, which made each frame of the table
// under a dialog or while scrolling cost several milliseconds. Anything
// beyond one line of plain text is painted as QLabel paints it.
class TableLabel final : public QLabel {
public:
    explicit TableLabel(const QString& text = {}, QWidget* parent = nullptr);

    // Lets the label give up width to the fields beside it, ending its text
    // with "…" where it is cut; the accessible name keeps the whole text.
    void allow_eliding();

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStaticText m_laid_out;
    QFont m_laid_out_font;
    bool m_elides = false;
    // The shown text for the last width, measured once rather than per paint.
    QString m_elided;
    QString m_elided_from;
    int m_elided_width = -1;
};

}  // namespace gui::plan_table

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStaticText m_laid_out;
    QFont m_laid_out_font;
};

}  // namespace gui::plan_table

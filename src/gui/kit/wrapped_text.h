#pragma once

#include <QLabel>
#include <QTextLayout>
#include <utility>
#include <vector>

namespace gui {

// A paragraph of plain text that wraps to its width, breaking a word that
// is longer than a line (a file path) where it must, and is as high as its
// lines. A label can only break between words, so a long path in it runs
// off its edge. It is still a label to screen readers; the mouse selects in
// it and its context menu copies.
//
// The text is laid out by one QTextLayout kept for the last width asked: a
// notice is measured at a few widths and then painted at the last of them,
// and a text editor in its place laid its document out a dozen times.
class WrappedText final : public QLabel {
public:
    explicit WrappedText(const QString& text = {});

    void set_text(const QString& text);
    QString selected_text() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The layout broken into lines `text_width` wide, and the lines' height.
    int lay_out(int text_width) const;
    // Where in the text a point of the widget falls.
    int position_at(QPoint point) const;
    void forget_layout();

    mutable QTextLayout m_layout;
    mutable int m_laid_out_width = -1;
    mutable int m_laid_out_height = 0;
    // Heights already measured, by width: laying a dialog out asks for the
    // same few widths again and again.
    mutable std::vector<std::pair<int, int>> m_heights;
    int m_anchor = 0;
    int m_cursor = 0;
};

}  // namespace gui

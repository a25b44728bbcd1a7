#pragma once

#include <QTextEdit>

namespace gui {

// A paragraph of plain text that wraps to its width, breaking a word that
// is longer than a line (a file path) where it must, and is as high as its
// lines. A label can only break between words, so a long path in it runs
// off its edge.
class WrappedText final : public QTextEdit {
public:
    explicit WrappedText(const QString& text = {});

    void set_text(const QString& text);
    QString text() const { return toPlainText(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

}  // namespace gui

#pragma once

#include <QTextEdit>
#include <memory>
#include <utility>
#include <vector>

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

protected:
    void changeEvent(QEvent* event) override;

private:
    void forget_heights();

    // Heights already measured, by width: laying a dialog out asks for the
    // same few widths again and again, and each answer lays the whole
    // paragraph out. Forgotten when the text or its font changes.
    mutable std::vector<std::pair<int, int>> m_heights;
    mutable std::unique_ptr<QTextDocument> m_measured;
};

}  // namespace gui

#include "gui/wrapped_text.h"

#include <cmath>
#include <memory>

#include <QTextDocument>

namespace gui {
namespace {

// The width a paragraph asks for before its container decides.
constexpr int kPreferredWidth = 400;

}  // namespace

WrappedText::WrappedText(const QString& text) {
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Text to read, like a label: no stop for Tab, no box around it.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    set_text(text);
}

void WrappedText::set_text(const QString& text) {
    if (toPlainText() == text) return;
    setPlainText(text);
    updateGeometry();
}

int WrappedText::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    const std::unique_ptr<QTextDocument> copy(document()->clone());
    copy->setTextWidth(std::max(width - margins.left() - margins.right(), 1));
    return static_cast<int>(std::ceil(copy->size().height())) + margins.top() + margins.bottom();
}

QSize WrappedText::sizeHint() const { return {kPreferredWidth, heightForWidth(kPreferredWidth)}; }

QSize WrappedText::minimumSizeHint() const { return {fontMetrics().averageCharWidth() * 4, fontMetrics().height()}; }

}  // namespace gui

#include "gui/wrapped_text.h"

#include <cmath>
#include <memory>

#include <QEvent>
#include <QTextDocument>

namespace gui {
namespace {

// The width a paragraph asks for before its container decides.
constexpr int kPreferredWidth = 400;
// Enough for every width one layout pass tries; a window being resized
// moves on to new widths.
constexpr std::size_t kRememberedHeights = 8;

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
    forget_heights();
    updateGeometry();
}

int WrappedText::heightForWidth(int width) const {
    for (const auto& [known_width, height] : m_heights)
        if (known_width == width) return height;
    // Measured on a copy: the shown document keeps the width it is shown at.
    // The copy keeps its words shaped from one width to the next.
    if (!m_measured) m_measured.reset(document()->clone());
    const QMargins margins = contentsMargins();
    m_measured->setTextWidth(std::max(width - margins.left() - margins.right(), 1));
    const int height = static_cast<int>(std::ceil(m_measured->size().height())) + margins.top() + margins.bottom();
    if (m_heights.size() == kRememberedHeights) m_heights.erase(m_heights.begin());
    m_heights.emplace_back(width, height);
    return height;
}

void WrappedText::forget_heights() {
    m_heights.clear();
    m_measured.reset();
}

void WrappedText::changeEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::ContentsRectChange)
        forget_heights();
    QTextEdit::changeEvent(event);
}

QSize WrappedText::sizeHint() const { return {kPreferredWidth, heightForWidth(kPreferredWidth)}; }

QSize WrappedText::minimumSizeHint() const { return {fontMetrics().averageCharWidth() * 4, fontMetrics().height()}; }

}  // namespace gui

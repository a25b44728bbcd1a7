#include "gui/kit/pixel_font.h"
#include "gui/reports/check_detail.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "calculators/plan_validation.h"

namespace gui::reports {
namespace {

constexpr int kTextPixels = 14;
// Items shown before the button; a list only a few items longer is shown
// whole.
constexpr std::size_t kPreviewLines = 10;
constexpr std::size_t kLinesWorthAButton = 3;
// Lines of the list in view at once.
constexpr int kListLines = 12;

// A detail longer than this is a long list.
constexpr std::size_t kLongDetail = 1500;

// The separator a long list's items are joined by: the one for items of a
// few words when it has any, else the one for bare block names.
std::string_view list_separator(std::string_view detail) {
    if (detail.find(calculators::kItemSeparator) != std::string_view::npos) return calculators::kItemSeparator;
    return calculators::kShortItemSeparator;
}

// Where a long list breaks into its lines: after each separator's mark, the
// separator's space giving way to the line break.
struct DetailLines {
    std::string_view separator;
    std::string_view preview;  // the first lines, without the last break
    std::string_view rest;     // the lines after the preview
    std::size_t hidden = 0;    // how many
};

DetailLines split_lines(std::string_view detail) {
    DetailLines lines;
    lines.preview = detail;
    if (detail.size() <= kLongDetail) return lines;
    const std::string_view separator = list_separator(detail);
    std::size_t lines_seen = 1;
    std::size_t preview_end = 0;
    for (std::size_t found = detail.find(separator); found != std::string_view::npos;
         found = detail.find(separator, found + separator.size())) {
        if (lines_seen == kPreviewLines) preview_end = found + 1;
        ++lines_seen;
    }
    if (lines_seen < kPreviewLines + kLinesWorthAButton) return lines;
    lines.separator = separator;
    lines.preview = detail.substr(0, preview_end);
    lines.rest = detail.substr(preview_end + 1);
    lines.hidden = lines_seen - kPreviewLines;
    return lines;
}

// One item a line.
QString as_lines(std::string_view text, std::string_view separator) {
    std::string out(text);
    for (std::size_t found = out.find(separator); found != std::string::npos;
         found = out.find(separator, found + separator.size()))
        out[found + 1] = '\n';
    return QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size()));
}

QString more_text(std::size_t hidden) { return QStringLiteral("… and %1 more").arg(hidden); }

// Tall enough for `lines` lines and its margins.
int height_for_lines(const QPlainTextEdit* view, int lines) {
    const int margins = 2 * static_cast<int>(view->document()->documentMargin());
    return view->fontMetrics().lineSpacing() * lines + margins;
}

// Reads like the short details beside it: no border, no background of its
// own and no text cursor, only the lines; it scrolls once the whole list is
// shown.
QPlainTextEdit* list_view(const QString& text) {
    auto* view = new QPlainTextEdit;
    view->setReadOnly(true);
    view->setTabChangesFocus(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse);
    view->setFrameShape(QFrame::NoFrame);
    view->viewport()->setAutoFillBackground(false);
    view->setAccessibleName(QStringLiteral("Items"));
    in_pixels(view, kTextPixels);
    view->document()->setDocumentMargin(0);
    view->setFixedHeight(height_for_lines(view, static_cast<int>(kPreviewLines)));
    view->setPlainText(text);
    return view;
}

// A wrapped label whose text is set once. Laying out a dozen cards asks
// each label for its height at the same few widths again and again, and a
// label lays its text out anew for every question.
class SetOnceLabel final : public QLabel {
public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override {
        for (const auto& [known_width, height] : m_heights)
            if (known_width == width) return height;
        const int height = QLabel::heightForWidth(width);
        m_heights.emplace_back(width, height);
        return height;
    }

protected:
    void changeEvent(QEvent* event) override {
        // A new font or style changes every height.
        m_heights.clear();
        QLabel::changeEvent(event);
    }

private:
    mutable std::vector<std::pair<int, int>> m_heights;
};

}  // namespace

QLabel* sized_text(const QString& text, int pixels) {
    // The role and selection of the layout kit's plain text.
    QLabel* label = new SetOnceLabel(text);
    label->setProperty("textRole", "plain");
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return in_pixels(label, pixels);
}

// The detail as rich text with a link on every block it names; the rest is
// escaped, as details quote names the user typed.
QString with_block_links(const QString& detail) {
    static const QRegularExpression kBlock(QStringLiteral("Period (\\d+) Block (\\d+)"));
    const QString escaped = detail.toHtmlEscaped();
    QString linked;
    qsizetype from = 0;
    for (auto match = kBlock.globalMatch(escaped); match.hasNext();) {
        const QRegularExpressionMatch block = match.next();
        linked += escaped.mid(from, block.capturedStart() - from);
        linked += QStringLiteral("<a href=\"block:%1:%2\">%3</a>")
                      .arg(block.captured(1), block.captured(2), block.captured(0));
        from = block.capturedEnd();
    }
    return linked + escaped.mid(from);
}

QLabel* linked_text(const QString& detail, const Dispatch& dispatch) {
    QLabel* label = sized_text(with_block_links(detail), kTextPixels);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                   Qt::LinksAccessibleByKeyboard);
    QObject::connect(label, &QLabel::linkActivated, label, [dispatch](const QString& link) {
        const QStringList parts = link.split(QLatin1Char(':'));
        if (parts.size() != 3) return;
        dispatch(msg::ShowBlockInPlan{parts[1].toUInt(), parts[2].toUInt()});
    });
    return label;
}

QWidget* check_detail(const std::string& detail, const Dispatch& dispatch) {
    const DetailLines lines = split_lines(detail);
    if (lines.hidden == 0) return linked_text(QString::fromStdString(detail), dispatch);

    // A text view of a fixed height lays out only the lines in sight, where
    // a label lays out all of its text each time its height is asked for.
    QPlainTextEdit* list = list_view(as_lines(lines.preview, lines.separator));
    auto* more = new QPushButton(more_text(lines.hidden));
    more->setProperty("buttonStyle", "modal");
    more->setCursor(Qt::PointingHandCursor);
    auto* column_widget = new QWidget;
    auto* column = new QVBoxLayout(column_widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(list);
    column->addWidget(more, 0, Qt::AlignLeft);
    // The rest is only converted and added when asked for.
    QObject::connect(more, &QPushButton::clicked, column_widget,
                     [list, more, rest = std::make_shared<const std::string>(lines.rest), separator = lines.separator] {
                         list->appendPlainText(as_lines(*rest, separator));
                         list->setFixedHeight(height_for_lines(list, kListLines));
                         list->moveCursor(QTextCursor::Start);
                         more->hide();
                         list->setFocus(Qt::OtherFocusReason);
                     });
    return column_widget;
}

QString check_detail_description(const std::string& detail) {
    const DetailLines lines = split_lines(detail);
    if (lines.hidden == 0) return QString::fromStdString(detail);
    return as_lines(lines.preview, lines.separator) + QLatin1Char('\n') + more_text(lines.hidden);
}

}  // namespace gui::reports

#include "gui/manual/manual_view.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"
#include "gui/kit/theme.h"

namespace gui::manual {
namespace {

constexpr int kPagePadding = 20;

// Pages are laid out from their own text only: an image or a link never
// makes the manual read another file or open a browser.
class PageBrowser final : public QTextBrowser {
public:
    PageBrowser() {
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setFrameShape(QFrame::NoFrame);
        setAccessibleName(QStringLiteral("Manual page"));
    }

    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QLabel* padded_text(const QString& text, int padding) {
    QLabel* label = layout::plain_text(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(padding, padding, padding, padding);
    return label;
}

constexpr qreal kParagraphGap = 8;
constexpr qreal kHeadingGap = 14;
constexpr qreal kListItemGap = 3;

bool is_code_block(const QTextBlockFormat& format) {
    return format.hasProperty(QTextFormat::BlockCodeFence) || format.hasProperty(QTextFormat::BlockCodeLanguage);
}

// Gives inline code its background, so it reads in the light and the dark
// theme alike.
void colour_inline_code(QTextDocument& document, const QTextBlock& block, const QColor& background) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QTextFragment piece = fragment.fragment();
        if (!piece.charFormat().fontFixedPitch()) continue;
        QTextCursor span(&document);
        span.setPosition(piece.position());
        span.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setBackground(background);
        span.mergeCharFormat(format);
    }
}

// Qt lays Markdown out without any space between paragraphs; a page reads
// better with gaps between paragraphs and above headings, and with code set
// apart on the theme's weak background.
void style_page(QTextDocument& document, app::ThemeMode theme) {
    const QColor code_background = theme_colors(theme).background_weak;
    // One edit block lays the page out once, not once per styled block.
    QTextCursor whole_page(&document);
    whole_page.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        if (cursor.currentTable()) continue;
        QTextBlockFormat format;
        if (is_code_block(block.blockFormat())) {
            format.setBackground(code_background);
            // A fenced block may be several blocks, one per line: only its
            // last line keeps a gap below.
            const QTextBlock next = block.next();
            if (!next.isValid() || !is_code_block(next.blockFormat())) format.setBottomMargin(kParagraphGap);
        } else {
            colour_inline_code(document, block, code_background);
            if (block.blockFormat().headingLevel() > 0) format.setTopMargin(kHeadingGap);
            format.setBottomMargin(block.textList() ? kListItemGap : kParagraphGap);
        }
        cursor.mergeBlockFormat(format);
    }
    whole_page.endEditBlock();
}

}  // namespace

ManualView::ManualView(Dispatch dispatch) : m_dispatch(std::move(dispatch)) {
    auto* buttons = new QWidget;
    m_buttons = new QVBoxLayout(buttons);
    m_buttons->setContentsMargins(8, 8, 8, 8);
    m_buttons->setSpacing(4);
    m_buttons->addStretch(1);
    m_list_scroller = new QScrollArea;
    m_list_scroller->setWidget(buttons);
    m_list_scroller->setWidgetResizable(true);
    m_list_scroller->setFrameShape(QFrame::NoFrame);
    m_list_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_no_pages = padded_text({}, 12);
    m_list_part = new QStackedWidget;
    m_list_part->addWidget(m_no_pages);
    m_list_part->addWidget(m_list_scroller);

    m_page = new PageBrowser;
    connect(m_page, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& target) { m_dispatch(msg::ManualLinkClicked{target.toString().toStdString()}); });
    m_error = padded_text({}, kPagePadding);
    m_choose_hint = padded_text(QStringLiteral("Select a document from the list."), kPagePadding);
    m_page_part = new QStackedWidget;
    m_page_part->addWidget(m_choose_hint);
    m_page_part->addWidget(m_error);
    m_page_part->addWidget(m_page);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_list_part, 1);
    row->addWidget(layout::vertical_rule());
    row->addWidget(m_page_part, 3);
}

void ManualView::render(const app::App& app) {
    set_text(m_no_pages, qt_text("No documentation files found in " + app.files.docs_folder + "/."));
    render_list(app.manual.entries, app.manual.selected);
    render_page(app.manual, app.windows.theme);
}

void ManualView::render_list(const std::vector<io::ManualDocEntry>& entries,
                             const std::optional<std::string>& selected) {
    const bool rebuilt = entries != m_shown_entries;
    if (rebuilt) {
        m_shown_entries = entries;
        while (m_buttons->count() > 1) delete m_buttons->takeAt(0)->widget();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            auto* button = new QPushButton(qt_text(entries[i].title));
            button->setProperty("buttonStyle", "listEntry");
            button->setCursor(Qt::PointingHandCursor);
            // A long title is cut at the list's edge; the tooltip shows it whole.
            button->setToolTip(qt_text(entries[i].title));
            connect(button, &QPushButton::clicked, this,
                    [this, name = entries[i].file_name] { m_dispatch(msg::ManualDocSelected{name}); });
            m_buttons->insertWidget(static_cast<int>(i), button);
        }
        m_list_part->setCurrentWidget(entries.empty() ? m_no_pages : static_cast<QWidget*>(m_list_scroller));
    }
    if (!rebuilt && selected == m_shown_selection) return;
    m_shown_selection = selected;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QWidget* button = m_buttons->itemAt(static_cast<int>(i))->widget();
        const bool chosen = entries[i].file_name == selected;
        if (button->property("selected").toBool() == chosen) continue;
        button->setProperty("selected", chosen);
        button->update();
    }
}

void ManualView::render_page(const app::ManualState& manual, app::ThemeMode theme) {
    if (manual.error) {
        set_text(m_error, qt_text(*manual.error));
        m_page_part->setCurrentWidget(m_error);
        return;
    }
    if (manual.content.empty()) {
        m_page_part->setCurrentWidget(m_choose_hint);
        return;
    }
    QTextDocument* page = laid_out_page(manual.content, theme);
    if (m_page->document() != page) {
        m_page->setDocument(page);
        // A page starts at its top, whatever it showed when last seen.
        m_page->moveCursor(QTextCursor::Start);
        m_page->verticalScrollBar()->setValue(0);
    }
    m_page_part->setCurrentWidget(m_page);
}

QTextDocument* ManualView::laid_out_page(const std::string& markdown, app::ThemeMode theme) {
    if (theme != m_pages_theme) {
        // Pages in the old colours go once the browser has let go of them.
        for (const auto& [text, document] : m_pages) document->deleteLater();
        m_pages.clear();
        m_pages_theme = theme;
    }
    if (const auto kept = m_pages.find(markdown); kept != m_pages.end()) return kept->second;
    // Filled and styled before the browser shows it: a document without a
    // view is not laid out again after every block the import adds. Its
    // parent, the browser, answers its requests for images and links.
    auto* document = new QTextDocument(m_page);
    document->setDefaultFont(m_page->font());
    document->setDocumentMargin(kPagePadding);
    // The page is read-only: styling it need not be undoable.
    document->setUndoRedoEnabled(false);
    document->setMarkdown(QString::fromStdString(markdown));
    style_page(*document, theme);
    m_pages.emplace(markdown, document);
    return document;
}

std::vector<QWidget*> ManualView::page_buttons() const {
    std::vector<QWidget*> buttons;
    for (int i = 0; i + 1 < m_buttons->count(); ++i) buttons.push_back(m_buttons->itemAt(i)->widget());
    return buttons;
}

QWidget* ManualView::shown_page_part() const { return m_page_part->currentWidget(); }

}  // namespace gui::manual

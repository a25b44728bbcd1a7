/*
 * Renders the manual view from an application state that each test edits directly, then reads back
 * its hints, page buttons and page. The view only reports: a click or a link lands in the
 * fixture's vector of messages and is not passed on to the application. A test therefore checks
 * the message, writes the resulting fields into the state itself and renders again.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "gui/manual/manual_view.h"
#include "gui/kit/theme.h"
#include "qt_app.h"

namespace {

class ManualViewTest : public ::testing::Test {
protected:
    // The page area holds either a label, for a hint or an error, or the text browser. The cast
    // tells which one is shown, so the tests can compare text without knowing.
    QString shown_text() const {
        if (auto* label = qobject_cast<QLabel*>(view.shown_page_part())) return label->text();
        return view.page()->toPlainText();
    }

    // Members are built in this order: the view is a widget and needs the application to exist
    // first, and its callback writes into the vector declared just before it.
    QApplication& qt = testing_gui::qt_app();
    app::App app{app::Platform::without_dialogs()};
    std::vector<app::Message> sent;
    gui::manual::ManualView view{[this](app::Message m) { sent.push_back(std::move(m)); }};
};

TEST_F(ManualViewTest, withoutPagesSaysSoAndNamesTheFolder) {
    const auto hint_shown = [this](const QString& hint) {
        bool shown = false;
        // The view is not shown in these tests, so isVisible() would be false for each label.
        // isVisibleTo() asks whether the label would appear if the view did.
        for (auto* label : view.findChildren<QLabel*>()) shown |= label->text() == hint && label->isVisibleTo(&view);
        return shown;
    };
    view.render(app);
    EXPECT_TRUE(hint_shown("No documentation files found in docs/."));
    EXPECT_EQ(shown_text(), "Select a document from the list.");
    EXPECT_TRUE(view.page_buttons().empty());

    // The folder is given without a closing slash; the hint adds it.
    app.files.docs_folder = "/opt/pw/share/pacewright/docs";
    view.render(app);
    EXPECT_TRUE(hint_shown("No documentation files found in /opt/pw/share/pacewright/docs/."));
}

TEST_F(ManualViewTest, listsPagesMarksTheChosenOneAndShowsIt) {
    app.manual.entries = {{"a.md", "Alpha"}, {"b.md", "Beta"}};
    view.render(app);
    // These pointers are used again after the next render, so rendering an unchanged list has to
    // update the buttons in place and not rebuild them.
    const auto buttons = view.page_buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(qobject_cast<QPushButton*>(buttons[1])->text(), "Beta");
    qobject_cast<QPushButton*>(buttons[1])->click();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].get_if<msg::ManualDocSelected>()->file_name, "b.md");

    // The click changed nothing by itself; selection and content are set here by hand.
    app.manual.selected = "b.md";
    app.manual.content = "# Beta\n\nSome **bold** text and [a link](https://example.com).\n";
    view.render(app);
    EXPECT_FALSE(buttons[0]->property("selected").toBool());
    EXPECT_TRUE(buttons[1]->property("selected").toBool());
    EXPECT_EQ(view.shown_page_part(), view.page());
    // The plain text has lost its Markdown marks, so the stars and the link target must be gone.
    EXPECT_TRUE(shown_text().contains("Some bold text and a link."));

    // Links report their target and lead nowhere.
    emit view.page()->anchorClicked(QUrl("https://example.com"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].get_if<msg::ManualLinkClicked>()->target, "https://example.com");
    EXPECT_FALSE(view.page()->openLinks());
    EXPECT_FALSE(view.page()->openExternalLinks());
    // Pages never pull in files, images included.
    EXPECT_FALSE(view.page()->loadResource(QTextDocument::ImageResource, QUrl("file:///etc/hostname")).isValid());

    app.manual.content.clear();
    app.manual.error = "Could not load b.md: No such file or directory (os error 2)";
    view.render(app);
    EXPECT_EQ(shown_text(), "Could not load b.md: No such file or directory (os error 2)");
}

TEST_F(ManualViewTest, codeTakesTheThemesWeakBackground) {
    app.manual.entries = {{"a.md", "Alpha"}};
    app.manual.selected = "a.md";
    app.manual.content = "Text\n\n```\ncode line\n```\n";
    // One view goes through both modes with the same content, so a change of theme alone must
    // recolour the page.
    for (auto mode : {app::ThemeMode::Light, app::ThemeMode::Dark}) {
        app.windows.theme = mode;
        view.render(app);
        const QTextDocument& document = *view.page()->document();
        bool found = false;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.text() != "code line") continue;
            found = true;
            EXPECT_EQ(block.blockFormat().background().color(), gui::theme_colors(mode).background_weak);
        }
        // Without this the loop would pass when no block holds the code line.
        EXPECT_TRUE(found);
    }
}

}  // namespace

/*
 * Renders the find bar from a hand-made FindState and checks the text it shows and the messages
 * its field sends. The bar changes no state itself: typing and keys only reach `sent`, and the
 * test edits `find` and renders again.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "gui/main_window/find_bar.h"
#include "qt_app.h"

namespace {

TEST(FindBar, showsWhereTheMatchStandsAndStepsWithEnterAndClosesWithEscape) {
    testing_gui::qt_app();
    std::vector<app::Message> sent;
    gui::FindBar bar([&](app::Message m) { sent.push_back(std::move(m)); });
    app::FindState find;
    bar.render(find);
    EXPECT_TRUE(bar.isHidden());

    find.open = true;
    find.query = "hill";
    find.matches = {4, 9, 12};
    // The index counts from zero, so 1 among three matches reads "2 of 3".
    find.current = 1;
    // Raising the counter is how the state asks for the keyboard focus.
    ++find.focus_requests;
    bar.show();
    bar.render(find);
    EXPECT_EQ(bar.field()->text(), "hill");
    EXPECT_EQ(bar.field()->accessibleDescription(), "2 of 3");
    EXPECT_EQ(bar.focusWidget(), bar.field()) << "Find brings the keyboard to the field";

    // Moves the cursor to the end without selecting, so the typed "s" is added to "hill" and does
    // not replace it.
    bar.field()->end(false);
    QTest::keyClicks(bar.field(), "s");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().get_if<msg::FindQueryChanged>()->text, "hills");

    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool (*is)(const app::Message&);
    };
    const Key keys[] = {
        {Qt::Key_Return, Qt::NoModifier, [](const app::Message& m) { return m.holds<msg::FindNext>(); }},
        {Qt::Key_Enter, Qt::KeypadModifier, [](const app::Message& m) { return m.holds<msg::FindNext>(); }},
        {Qt::Key_Return, Qt::ShiftModifier, [](const app::Message& m) { return m.holds<msg::FindPrevious>(); }},
        {Qt::Key_Escape, Qt::NoModifier, [](const app::Message& m) { return m.holds<msg::CloseFind>(); }},
    };
    for (const Key& key : keys) {
        sent.clear();
        QTest::keyClick(bar.field(), key.key, key.modifiers);
        ASSERT_EQ(sent.size(), 1u) << key.key;
        EXPECT_TRUE(key.is(sent.back())) << key.key;
    }

    find.matches.clear();
    // Goes together with the cleared matches, since an index into an empty list would have no
    // meaning.
    find.current.reset();
    bar.render(find);
    EXPECT_EQ(bar.field()->accessibleDescription(), "No matches");
}

}  // namespace

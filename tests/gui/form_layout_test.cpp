/*
 * Builds a form like those of the workout dialogs and checks its geometry and its Tab order. SetUp
 * puts the fields into rows, sections and a dialog frame, shows it at a fixed size and lets the
 * layouts settle; the tests then compare positions in the frame's coordinates or move the focus
 * from field to field.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "gui/runtime/focus_order.h"
#include "gui/kit/layout.h"
#include "qt_app.h"

namespace {

namespace layout = gui::layout;

// The root must be an ancestor of the widget, as mapTo requires.
int left_in(const QWidget* widget, const QWidget* root) { return widget->mapTo(root, QPoint(0, 0)).x(); }
// One past the last pixel, so subtracting it from the next widget's left edge gives the gap
// between them.
int right_in(const QWidget* widget, const QWidget* root) { return left_in(widget, root) + widget->width(); }

// Finds the label through its buddy link and only among the field's siblings, so a label and its
// field must share a parent. Null when no label there belongs to the field.
QLabel* label_of(QWidget* field) {
    for (auto* label : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == field) return label;
    return nullptr;
}

// A form as the workout dialogs build theirs: pairs of short fields, a long
// label, a button field and a text field that should take the free width.
class FormLayout : public ::testing::Test {
protected:
    void SetUp() override {
        type->addItems({"Run", "Bicycle"});
        goal->addItems({"Endurance", "Speed"});
        // The short fields get a fixed width, while the date button and the notes keep their own,
        // so the tests can tell which ones grow.
        for (QSpinBox* box : {period, block}) box->setFixedWidth(120);
        for (QLineEdit* edit : {duration, pace}) edit->setFixedWidth(120);
        QWidget* body = layout::column(
            {layout::section(
                 "Workout",
                 {layout::form_pairs({layout::form_row("Type:", type), layout::form_row("Goal:", goal)}),
                  layout::form_pairs({layout::form_row("Period:", period), layout::form_row("Block:", block)}),
                  layout::form_row("Planned date:", date), layout::form_row("Notes:", notes)}),
             layout::section("Activities", {layout::form_pairs({layout::form_row("Duration ([HH]:MM:SS):", duration),
                                                                layout::form_row("Pace (min/km):", pace)})})},
            10);
        // The frame owns the widgets placed in it, so the plain field pointers stay valid only as
        // long as the frame does.
        frame.reset(layout::dialog(layout::DialogSize::Large,
                                   layout::dialog_header("Add Workout", {}, msg::CloseModal{}, [](app::Message) {}),
                                   layout::dialog_body(body)));
        frame->resize(1200, 700);
        frame->show();
        QCoreApplication::processEvents();
    }

    // Must come before the fields, which are created with the fixture and need a QApplication.
    QApplication& application = testing_gui::qt_app();
    QComboBox* type = new QComboBox;
    QComboBox* goal = new QComboBox;
    QSpinBox* period = new QSpinBox;
    QSpinBox* block = new QSpinBox;
    QPushButton* date = new QPushButton("2025-05-14");
    QLineEdit* notes = new QLineEdit;
    QLineEdit* duration = new QLineEdit;
    QLineEdit* pace = new QLineEdit;
    std::unique_ptr<QWidget> frame;
};

TEST_F(FormLayout, fieldsStartOnOneLineAndLabelsKeepTheirWholeText) {
    const int field_column = left_in(type, frame.get());
    for (QWidget* field : std::initializer_list<QWidget*>{period, date, notes, duration})
        EXPECT_EQ(left_in(field, frame.get()), field_column) << field->metaObject()->className();
    // The second halves of the pairs form a column of their own, even across the two sections.
    for (QWidget* field : std::initializer_list<QWidget*>{goal, block, pace})
        EXPECT_EQ(left_in(field, frame.get()), left_in(goal, frame.get()));

    QLabel* long_label = label_of(duration);
    ASSERT_NE(long_label, nullptr);
    EXPECT_GE(long_label->width(), long_label->sizeHint().width()) << "the closing bracket is cut";
    EXPECT_LE(right_in(long_label, frame.get()), field_column);
}

TEST_F(FormLayout, secondHalvesKeepAGapAndOnlyTextFieldsGrow) {
    // The gap runs from the right edge of the first field to the left edge of the second field's
    // label, and must be at least 10 pixels.
    for (auto [left, right] : {std::pair<QWidget*, QWidget*>{type, goal}, {period, block}, {duration, pace}})
        EXPECT_GE(left_in(label_of(right), frame.get()) - right_in(left, frame.get()), 10)
            << "a label touches the field before it";
    EXPECT_EQ(date->width(), date->sizeHint().width());
    EXPECT_EQ(period->width(), 120);
    EXPECT_GT(notes->width(), 600);
}

TEST_F(FormLayout, rowsAddedLaterJoinTheColumns) {
    auto* late = new QLineEdit;
    late->setFixedWidth(120);
    // The first parent is the notes row, the second the section's column that holds the rows.
    QWidget* column = notes->parentWidget()->parentWidget();
    column->layout()->addWidget(layout::form_row("Avg heart rate (bpm):", late));
    // The news climbs one layout per turn of the event loop.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(left_in(late, frame.get()), left_in(notes, frame.get()));
    // The new label may widen the label column, so the older fields, even those in pairs, have to
    // move along with it.
    EXPECT_EQ(left_in(type, frame.get()), left_in(notes, frame.get()));
    EXPECT_GE(label_of(late)->width(), label_of(late)->sizeHint().width());
}

TEST_F(FormLayout, tabWalksTheFieldsInReadingOrderBothWays) {
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    type->setFocus(Qt::TabFocusReason);
    const std::vector<QWidget*> expected{type, goal, period, block, date, notes, duration, pace};
    std::vector<QWidget*> walked{QApplication::focusWidget()};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        gui::move_focus(true);
        walked.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(walked, expected);
    // Starts one before the end, because the forward walk has left the focus on the last field.
    for (auto it = expected.rbegin() + 1; it != expected.rend(); ++it) {
        gui::move_focus(false);
        EXPECT_EQ(QApplication::focusWidget(), *it);
    }
}

TEST_F(FormLayout, aNumberBoxReachedByTabIsReplacedByWhatIsTyped) {
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // A value is there beforehand so that replacing shows: typing 7 beside the 1 would give 17 or
    // 71, and only a selected 1 gives 7.
    block->setValue(1);
    period->setFocus(Qt::TabFocusReason);
    gui::move_focus(true);
    ASSERT_EQ(QApplication::focusWidget(), block);
    QTest::keyClick(block, Qt::Key_7);
    EXPECT_EQ(block->value(), 7);
    gui::move_focus(true);
    EXPECT_EQ(QApplication::focusWidget(), date) << "Tab must leave the number box";
}

}  // namespace

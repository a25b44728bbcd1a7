/*
 * Drives the calculator's widgets and checks what they send and show. In the fixture a user action
 * only adds a message to `sent`; the app's state changes when a test passes a message to update(),
 * which then renders the view from that state. Input and output can so be checked apart, and a
 * test that calls app.update() directly has to render before it looks at widgets. The last test
 * uses a real runtime and window instead, where messages are handled and drawn by the runtime.
 * Widgets are found by accessible name, placeholder or text, so changing those strings breaks the
 * lookups.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "accessibility.h"
#include "gui/calculator/calculator_view.h"
#include "gui/calculator/lactate_plot_widget.h"
#include "gui/runtime/runtime.h"
#include "gui/runtime/top_level_window.h"
#include "qt_app.h"

namespace {

using app::LtStageColumn;
using calculators::LactateThresholdMethod;

// Returns the first match, hidden fields included, so a test can find a field and then check that
// it is not visible. Gives nullptr when nothing matches.
QLineEdit* field(QWidget* root, const QString& accessible_or_placeholder) {
    for (auto* edit : root->findChildren<QLineEdit*>())
        if (edit->accessibleName() == accessible_or_placeholder || edit->placeholderText() == accessible_or_placeholder)
            return edit;
    return nullptr;
}

// isVisibleTo asks whether a label would show if `root` were shown. That works here although the
// view is never shown, and for a page whose tab is not the current one.
QStringList shown_texts(QWidget* root) {
    QStringList texts;
    for (auto* label : root->findChildren<QLabel*>())
        if (label->isVisibleTo(root)) texts << label->text();
    return texts;
}

// Icon buttons are found by accessible name and others by their text; as with field(), hidden ones
// count and nullptr means no match.
QPushButton* button(QWidget* root, const QString& name) {
    for (auto* b : root->findChildren<QPushButton*>())
        if (b->accessibleName() == name || b->text() == name) return b;
    return nullptr;
}

// Shares its name with the class it tests, which is why that one is written out in full below.
class CalculatorView : public ::testing::Test {
protected:
    void SetUp() override {
        // The application object has to exist before the first widget is built.
        testing_gui::qt_app();
        view = std::make_unique<gui::calculator::CalculatorView>(dispatch);
        view->resize(1000, 800);
        view->render(app);
    }

    // Handles a message as the runtime would, then draws.
    void update(const app::Message& message) {
        app.update(message);
        view->render(app);
    }

    // Relies on the enum's values being the tab positions: LactateThresholds is 3 and VdotPaces is
    // 4.
    QWidget* page(app::CalculatorTab tab) const { return view->tabs()->widget(static_cast<int>(tab)); }

    app::App app{app::Platform::without_dialogs()};
    std::vector<app::Message> sent;
    // Records and does nothing more, so the state stays as it was until a test hands the message
    // to update().
    gui::Dispatch dispatch = [this](app::Message m) { sent.push_back(std::move(m)); };
    // Declared last and therefore destroyed first, while the app and the dispatch function still
    // exist.
    std::unique_ptr<gui::calculator::CalculatorView> view;
};

TEST_F(CalculatorView, fiveNamedTabsAndEveryControlHasAName) {
    QTabWidget* tabs = view->tabs();
    ASSERT_EQ(tabs->count(), 5);
    const QStringList labels{"Pace ↔ Velocity", "Pace/Velocity %", "Race Time Estimator", "Lactate Thresholds",
                             "VDOT Paces"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tabs->tabText(i), labels[i]);
    EXPECT_TRUE(testing_gui::unnamed_controls(view.get()).isEmpty())
        << testing_gui::unnamed_controls(view.get()).join(", ").toStdString();

    // Switching the tab by hand sends a message but leaves the app's state alone; the update below
    // then shows the opposite direction, from state to tab.
    tabs->tabBar()->setCurrentIndex(3);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().get_if<msg::CalculatorTabSelected>()->tab, app::CalculatorTab::LactateThresholds);
    // The state decides which tab shows.
    update(msg::CalculatorTabSelected{app::CalculatorTab::VdotPaces});
    EXPECT_EQ(tabs->currentIndex(), 4);
}

TEST_F(CalculatorView, typingKeepsTheFieldAndShowsTheConvertedValue) {
    QWidget* converter = page(app::CalculatorTab::PaceVelocity);
    QLineEdit* pace = field(converter, "5:00");
    QLineEdit* velocity = field(converter, "12.00");
    ASSERT_TRUE(pace && velocity);
    EXPECT_EQ(velocity->text(), "12.00");
    pace->setFocus();
    // Selecting the old text makes the first key replace it, so the field ends up holding just
    // "4:00".
    pace->selectAll();
    QTest::keyClicks(pace, "4:00");
    EXPECT_EQ(sent.back().get_if<msg::CalculatorPaceChanged>()->text, "4:00");
    update(sent.back());
    // 60 minutes divided by 4:00 per km is 15 km/h, just as 5:00 gave the 12.00 above.
    EXPECT_EQ(velocity->text(), "15.00");
    EXPECT_EQ(pace->cursorPosition(), 4);
}

TEST_F(CalculatorView, stageRowsFollowTheStateAndTheLastCannotBeRemoved) {
    QWidget* lactate = page(app::CalculatorTab::LactateThresholds);
    QLineEdit* first = field(lactate, "Stage 1 pace");
    ASSERT_NE(first, nullptr);
    // Five stages are there from the start, so the sixth appears only after one is added.
    EXPECT_EQ(field(lactate, "Stage 6 pace"), nullptr);
    update(msg::CalculatorLtStageAdded{});
    EXPECT_NE(field(lactate, "Stage 6 pace"), nullptr);
    EXPECT_EQ(field(lactate, "Stage 1 pace"), first);  // rows that stay keep their widgets

    // Removes index 0 each time because the remaining rows move up; five removals from six leave
    // one.
    for (int i = 0; i < 5; ++i) update(msg::CalculatorLtStageRemoved{0});
    // Widgets given to deleteLater remain children until their DeferredDelete event is delivered,
    // and field() would still find them. No event loop runs here, so the events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(field(lactate, "Stage 2 pace"), nullptr);
    QPushButton* remove = button(lactate, "Remove stage 1");
    ASSERT_NE(remove, nullptr);
    EXPECT_FALSE(remove->isEnabled());

    QTest::keyClicks(field(lactate, "Stage 1 lactate"), "1,8");
    const auto* changed = sent.back().get_if<msg::CalculatorLtStageChanged>();
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->column, LtStageColumn::Lactate);
    // The message carries the text as typed, decimal comma included; the field does not rewrite
    // it.
    EXPECT_EQ(changed->text, "1,8");
}

TEST_F(CalculatorView, aStepTestShowsBothThresholdsTheirHeartRatesAndThePlot) {
    const std::vector<calculators::LactateStepInput> stages = {{"6:00", "1.0", "130"},
                                                               {"5:00", "1.3", "142"},
                                                               {"4:30", "1.8", "151"},
                                                               {"4:00", "2.9", "163"},
                                                               {"3:30", "5.6", "176"}};
    // Heart rates are left out at first, so that the results can be checked without their heart
    // rate column. The view is drawn once, by the update that follows.
    for (std::size_t i = 0; i < stages.size(); ++i) {
        app.update(msg::CalculatorLtStageChanged{i, LtStageColumn::Pace, stages[i].pace});
        app.update(msg::CalculatorLtStageChanged{i, LtStageColumn::Lactate, stages[i].lactate});
    }
    update(msg::CalculatorTabSelected{app::CalculatorTab::LactateThresholds});
    QWidget* lactate = page(app::CalculatorTab::LactateThresholds);
    QStringList texts = shown_texts(lactate);
    EXPECT_TRUE(texts.contains("Results"));
    EXPECT_TRUE(texts.contains("LT1"));
    EXPECT_TRUE(texts.contains("Baseline (lowest) lactate: 1.0 mmol/L"));
    EXPECT_EQ(texts.count("Heart rate (bpm)"), 1);  // the stage table's column, not the results
    auto* plot = lactate->findChild<gui::calculator::LactatePlotWidget*>();
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(plot->isVisibleTo(lactate));
    EXPECT_EQ(plot->plot(), app.calculator.lactate.plot);
    EXPECT_TRUE(plot->accessibleDescription().startsWith("LT1 "));
    // grab() makes the widget paint itself into an image, so the drawing code runs although
    // nothing is on screen.
    EXPECT_FALSE(plot->grab().isNull());

    // One threshold with a heart rate is enough for the column.
    for (std::size_t i = 0; i < stages.size(); ++i)
        app.update(msg::CalculatorLtStageChanged{i, LtStageColumn::HeartRate, stages[i].heart_rate});
    view->render(app);
    EXPECT_EQ(shown_texts(lactate).count("Heart rate (bpm)"), 2);  // the stage table's and the results'

    update(msg::CalculatorLt2MethodChanged{LactateThresholdMethod::ModifiedDmax});
    // The field still exists, since it is found, but it is hidden because this method takes no
    // fixed concentration.
    EXPECT_FALSE(field(lactate, "LT2 Concentration:")->isVisibleTo(lactate));
    EXPECT_FALSE(plot->plot().curve.empty());

    // With results as the source there are no stages to plot, so the plot and the results drawn
    // from them disappear.
    update(msg::CalculatorLtSourceChanged{app::LactateInputSource::Results});
    EXPECT_FALSE(plot->isVisibleTo(lactate));
    EXPECT_FALSE(shown_texts(lactate).contains("Results"));
    EXPECT_FALSE(button(lactate, "Use Profile Personal Bests")->isEnabled());
}

TEST_F(CalculatorView, aFailedThresholdShowsItsReasonInItsRow) {
    // Fills three of the five rows with 6:00, 5:00 and 4:00 at lactate 1, 2 and 3, one stage short
    // of the four that Modified Dmax needs. The empty rows do not count as stages.
    for (std::size_t i = 0; i < 3; ++i) {
        app.update(msg::CalculatorLtStageChanged{i, LtStageColumn::Pace, std::to_string(6 - i) + ":00"});
        app.update(msg::CalculatorLtStageChanged{i, LtStageColumn::Lactate, std::to_string(i + 1)});
    }
    update(msg::CalculatorLt2MethodChanged{LactateThresholdMethod::ModifiedDmax});
    const QStringList texts = shown_texts(page(app::CalculatorTab::LactateThresholds));
    EXPECT_TRUE(texts.contains("LT2"));
    EXPECT_TRUE(texts.contains("Modified Dmax needs at least 4 stages."));
}

TEST_F(CalculatorView, vdotFromARaceShowsPacesAndEquivalentTimes) {
    QWidget* vdot = page(app::CalculatorTab::VdotPaces);
    EXPECT_FALSE(shown_texts(vdot).contains("Training Paces"));
    // Only a time is given, since the distance starts at 5 km; that is why the same 20:00 returns
    // among the equivalent times.
    update(msg::CalculatorVdotTimeChanged{"20:00"});
    QStringList texts = shown_texts(vdot);
    EXPECT_TRUE(texts.contains("49.8"));
    EXPECT_TRUE(texts.contains("Training Paces"));
    EXPECT_TRUE(texts.contains("20:00"));  // the 5 km equivalent

    // Without a colon the text is not a time: the reason is shown and the earlier paces go away,
    // so no outdated result stays beside bad input.
    update(msg::CalculatorVdotTimeChanged{"20"});
    texts = shown_texts(vdot);
    EXPECT_TRUE(texts.contains("Enter the time as hh:mm:ss or mm:ss."));
    EXPECT_FALSE(texts.contains("Training Paces"));

    EXPECT_FALSE(field(vdot, "meters")->isVisibleTo(vdot));
    update(msg::CalculatorVdotDistanceChanged{calculators::VdotDistance::Custom});
    EXPECT_TRUE(field(vdot, "meters")->isVisibleTo(vdot));
}

TEST(CalculatorWindow, opensTitledAndKeepsItsInputsAcrossClosing) {
    testing_gui::qt_app();
    auto booted =
        app::App::boot(app::Args{.plan = {}, .user = {}, .settings = "/nonexistent/settings.json", .model = {}},
                       app::Platform::without_dialogs(), app::FileLocations{});
    gui::Runtime runtime(std::move(booted.app));
    runtime.start(std::move(booted.task));
    // Handling one event can queue others, so a single pass may not be enough; three let the
    // runtime's follow-up work finish before the checks.
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    settle();
    runtime.handle(msg::OpenCalculator{});
    settle();
    // The id is set only while the calculator is open, so it is read after settling, and again
    // after reopening.
    const app::WindowId id = *runtime.app().windows.calculator;
    gui::TopLevelWindow* window = runtime.window(id);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Pacewright - Calculator");
    ASSERT_NE(window->calculator_view(), nullptr);

    // Typed into the first window's state only. The window is then closed and opened again, so the
    // values found later must come from the app and not from the old widgets.
    runtime.handle(msg::CalculatorVelocityChanged{"10"});
    runtime.handle(msg::KeyboardShortcut{id, app::ShortcutAction::CloseWindow});
    settle();
    EXPECT_FALSE(runtime.app().windows.calculator);
    runtime.handle(msg::OpenCalculator{});
    settle();
    // Looked up afresh because the pointer from before belongs to the closed window.
    window = runtime.window(*runtime.app().windows.calculator);
    ASSERT_NE(window, nullptr);
    QWidget* converter = window->calculator_view()->tabs()->widget(0);
    EXPECT_EQ(field(converter, "12.00")->text(), "10");
    // 60 minutes divided by 10 km/h is 6:00 per km, and a converted pace is written with two
    // digits for the minutes. "5:00" is only the placeholder used to find the field.
    EXPECT_EQ(field(converter, "5:00")->text(), "06:00");
}

}  // namespace

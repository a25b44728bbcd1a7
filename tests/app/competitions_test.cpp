/*
 * Checks the competitions dialog: its form is a draft that reaches the plan only through an add or
 * update message, while deletes act on the plan at once. Tests send messages through app.update
 * and compare the draft with the competitions stored in the current plan. The rules under test are
 * how text is read, when the draft is kept or reset, how the edited index follows deletes, and
 * that each change to the plan is one undo step.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "calculators/blocks.h"

using app::ShortcutAction;
using namespace testing_app;

namespace {

// SetUp loads a plan without competitions and opens the dialog, so each test starts from an empty
// draft.
class Competitions : public ::testing::Test {
protected:
    FakePlatform fake;
    app::App app = started_app(fake.make());

    void SetUp() override {
        app.set_loaded_plan(small_plan(), "plan.json");
        app.update(msg::OpenCompetitionsDialog{});
    }
    const app::CompetitionDraft& draft() const { return app.competitions.draft; }
    // Reads through the current plan, so it must not be called after close_plan; the test that
    // closes the plan checks app.plan.current itself.
    const std::vector<model::Competition>& stored() const { return app.plan.current->m_competitions; }

    // Overwrites name and date but leaves importance and disciplines as they are in the draft, so
    // those have to be set before this call. A rejected date leaves the text in the form.
    void add(const std::string& name, const std::string& date) {
        app.update(msg::NewCompetitionNameChanged{name});
        app.update(msg::NewCompetitionDateChanged{date});
        app.update(msg::AddCompetition{});
    }
    void add_discipline(model::WorkoutType sport, const std::string& distance) {
        app.update(msg::NewCompetitionDisciplineSportChanged{sport});
        app.update(msg::NewCompetitionDisciplineDistanceChanged{distance});
        app.update(msg::AddCompetitionDiscipline{});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& c : stored()) found.push_back(c.m_name);
        return found;
    }
};

// Blanks around the number and a leading plus are accepted. Twenty nines exceed the 64-bit maximum
// of about 1.8 x 10^19 and are reported like text that is no number, while 0 is readable but gets
// its own error.
TEST_F(Competitions, disciplineDistanceIsReadWhenAdded) {
    struct Case {
        std::string text;
        std::optional<std::uint64_t> distance;  // nullopt with an error: nothing added
        std::optional<std::string> error;
    };
    const Case cases[] = {
        {" 5000 ", 5000, {}},
        {"+42195", 42195, {}},
        {"", std::nullopt, {}},
        {"5k", std::nullopt, app::kDistanceNotWholeMeters},
        {"-5", std::nullopt, app::kDistanceNotWholeMeters},
        {"1.5", std::nullopt, app::kDistanceNotWholeMeters},
        {"99999999999999999999", std::nullopt, app::kDistanceNotWholeMeters},
        {"0", std::nullopt, app::kDistanceNotPositive},
    };
    for (const Case& c : cases) {
        // Reopening resets the draft, so each case begins without disciplines or an earlier error.
        app.update(msg::OpenCompetitionsDialog{});
        add_discipline(model::WorkoutType::Swim, c.text);
        EXPECT_EQ(draft().error, c.error) << c.text;
        if (c.error) {
            EXPECT_TRUE(draft().disciplines.empty()) << c.text;
            EXPECT_EQ(draft().new_discipline_distance_text, c.text);
            continue;
        }
        // Empty text is no error: it adds a discipline without a distance. Afterwards the distance
        // field is emptied, but the sport stays chosen for the next one.
        ASSERT_EQ(draft().disciplines.size(), 1u) << c.text;
        EXPECT_EQ(draft().disciplines[0], (model::CompetitionDiscipline{model::WorkoutType::Swim, c.distance}));
        EXPECT_EQ(draft().new_discipline_distance_text, "");
        EXPECT_EQ(draft().new_discipline_sport, model::WorkoutType::Swim);
    }

    // Relies on the last case, "0", having left its error in the draft.
    app.update(msg::NewCompetitionDisciplineDistanceChanged{"5"});
    EXPECT_FALSE(draft().error);  // typing removes the error
    // The position is passed from zero and printed from one, so 1 becomes "2.".
    EXPECT_EQ(app::discipline_line(1, {model::WorkoutType::Run, 10000}), "2. Run 10000 m");
    EXPECT_EQ(app::discipline_line(0, {model::WorkoutType::Bicycle, std::nullopt}), "1. Bicycle");
}

TEST_F(Competitions, addStoresTheFormInListOrderAndEmptiesIt) {
    app.update(msg::NewCompetitionImportanceChanged{model::CompetitionImportance::High});
    add_discipline(model::WorkoutType::Swim, "1500");
    add_discipline(model::WorkoutType::Bicycle, "40000");
    add_discipline(model::WorkoutType::Run, "10000");
    // Takes out Bicycle, the middle one of three. Index 7 does not exist and is ignored.
    app.update(msg::RemoveCompetitionDiscipline{1});
    app.update(msg::RemoveCompetitionDiscipline{7});
    add("Lake Tri", "2025-06-01");
    add("", " 2025-4-5 ");  // an empty name is kept as it is

    ASSERT_EQ(stored().size(), 2u);
    EXPECT_EQ(stored()[0].m_name, "Lake Tri");
    EXPECT_EQ(stored()[0].m_date, util::make_date(2025, 6, 1));
    EXPECT_EQ(stored()[0].m_importance, model::CompetitionImportance::High);
    EXPECT_EQ(stored()[0].disciplines_summary(), "Swim 1500 m / Run 10000 m");
    EXPECT_EQ(stored()[1].m_name, "");
    EXPECT_EQ(stored()[1].m_date, util::make_date(2025, 4, 5));  // not sorted by date
    // High was chosen for the first competition only. Adding resets the form, so the second gets
    // the default Mid.
    EXPECT_EQ(stored()[1].m_importance, model::CompetitionImportance::Mid);
    EXPECT_EQ(draft(), app::CompetitionDraft{});
    // Two adds make two steps; the edits to disciplines before them touch the draft alone and are
    // not counted.
    EXPECT_EQ(app.history.undo.size(), 2u);
}

TEST_F(Competitions, unreadableDateAddsNothingAndKeepsTheFormWithTheError) {
    // Besides wrong formats, this includes days missing from the calendar: 2025 is no leap year,
    // so 29 February must fail. The trailing x shows that the whole text has to be read.
    for (const char* date : {"2025-13-01", "", "2025-02-29", "2026-02-30", "01.06.2025", "2025-06-01x"}) {
        add("Spring 5K", date);
        EXPECT_TRUE(stored().empty()) << date;
        EXPECT_EQ(draft().name_text, "Spring 5K");
        EXPECT_EQ(draft().error, app::kDateNotReal) << date;
    }
    EXPECT_TRUE(app.history.undo.empty());

    app.close_plan();
    // The date is valid this time, so it is the missing plan that stops the add, and the typed
    // name survives.
    add("Spring 5K", "2025-06-01");
    EXPECT_FALSE(app.plan.current);
    EXPECT_EQ(draft().name_text, "Spring 5K");
}

// Editing is held as an index, so a delete before it must lower it by one. From A to E with C at
// 2, deleting A moves C to 1; deleting index 3, now E, leaves it there.
TEST_F(Competitions, editingFollowsItsCompetitionThroughDeletes) {
    for (const char* name : {"A", "B", "C", "D", "E"}) add(name, "2025-05-01");
    app.update(msg::EditCompetition{2});
    EXPECT_EQ(draft().editing, 2u);
    EXPECT_EQ(draft().name_text, "C");
    EXPECT_EQ(draft().date_text, "2025-05-01");

    app.update(msg::DeleteCompetition{0});
    EXPECT_EQ(draft().editing, 1u);
    app.update(msg::DeleteCompetition{3});  // after it: no change
    EXPECT_EQ(draft().editing, 1u);
    app.update(msg::NewCompetitionNameChanged{"C2"});
    app.update(msg::UpdateCompetition{});
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "C2", "D"}));
    EXPECT_FALSE(draft().editing);

    // D is at index 2 now. Deleting the competition being edited resets the whole draft, as there
    // is nothing left to update.
    app.update(msg::EditCompetition{2});
    app.update(msg::DeleteCompetition{2});
    EXPECT_EQ(draft(), app::CompetitionDraft{});
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "C2"}));

    // An index past the end neither starts an edit nor deletes.
    app.update(msg::EditCompetition{9});
    app.update(msg::DeleteCompetition{9});
    EXPECT_FALSE(draft().editing);
    EXPECT_EQ(stored().size(), 2u);
}

TEST_F(Competitions, updateNeedsAnEditAndAReadableDate) {
    add("A", "2025-05-01");
    app.update(msg::NewCompetitionDateChanged{"2025-05-02"});
    app.update(msg::UpdateCompetition{});  // add mode: nothing to update
    EXPECT_EQ(stored()[0].m_date, util::make_date(2025, 5, 1));

    app.update(msg::EditCompetition{0});
    app.update(msg::NewCompetitionDateChanged{"2025-5-32"});
    app.update(msg::UpdateCompetition{});
    // Editing is optional, and an empty one does not equal 0, so this tells "editing the first"
    // from "not editing". The failed update stays in edit mode so the date can be corrected.
    EXPECT_EQ(draft().editing, 0u);
    EXPECT_EQ(draft().error, app::kDateNotReal);
    EXPECT_EQ(stored()[0].m_date, util::make_date(2025, 5, 1));

    app.update(msg::CancelCompetitionEdit{});
    EXPECT_EQ(draft(), app::CompetitionDraft{});
    app.update(msg::EditCompetition{0});
    app.update(msg::NewCompetitionDateChanged{"2025-05-03"});
    app.update(msg::CloseModal{});
    EXPECT_EQ(draft().editing, 0u);  // closing keeps the draft
    // The reset happens on opening, not on closing, so the unfinished edit is gone only now.
    app.update(msg::OpenCompetitionsDialog{});
    EXPECT_EQ(draft(), app::CompetitionDraft{});
}

TEST_F(Competitions, eachChangeIsUndoneAfterClosingAndEnterDoesNothing) {
    add("Race", "2025-03-02");
    app.update(msg::EditCompetition{0});
    app.update(msg::NewCompetitionImportanceChanged{model::CompetitionImportance::Low});
    // Enter must not submit the form: Low is in the draft, but the stored competition is still Mid
    // and the dialog stays open.
    app.update(msg::KeyboardShortcut{*app.windows.main, ShortcutAction::Enter});
    EXPECT_EQ(stored()[0].m_importance, model::CompetitionImportance::Mid);
    EXPECT_EQ(app.dialog.modal, app::Modal::Competitions);
    app.update(msg::UpdateCompetition{});
    app.update(msg::DeleteCompetition{0});
    app.update(msg::KeyboardShortcut{*app.windows.main, ShortcutAction::Escape});
    EXPECT_FALSE(app.dialog.modal);

    const auto undo = [this] { app.update(msg::KeyboardShortcut{*app.windows.main, ShortcutAction::Undo}); };
    // Three undos take back the delete, the update and the add, in that order. After the last one
    // the plan matches the loaded one, so it counts as unchanged.
    undo();
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].m_importance, model::CompetitionImportance::Low);
    undo();
    EXPECT_EQ(stored()[0].m_importance, model::CompetitionImportance::Mid);
    undo();
    EXPECT_TRUE(stored().empty());
    EXPECT_FALSE(app.has_unsaved_changes());
}

TEST_F(Competitions, anAddedCompetitionFindsItsBlockNeighbours) {
    model::Workout later;
    // The period is left at its default, and the block is expected as (1, 2). Writing to the plan
    // directly bypasses app.update, so this adds no undo step.
    later.m_block_number = 2;
    app.plan.current->m_workouts.emplace_back(later);
    add("Tune-up", "2025-01-08");  // inside block (1, 1), which starts on 2025-01-06
    // With 7-day blocks the first one covers 6 to 12 January, so the 8th falls in it. No block
    // comes before it, which leaves previous empty.
    const auto neighbours = calculators::competition_block_neighbors(*app.plan.current, 7);
    ASSERT_EQ(neighbours.size(), 1u);
    EXPECT_EQ(neighbours[0].block, (calculators::BlockKey{1, 1}));
    EXPECT_FALSE(neighbours[0].previous);
    EXPECT_EQ(neighbours[0].next, (calculators::BlockKey{1, 2}));
}

}  // namespace

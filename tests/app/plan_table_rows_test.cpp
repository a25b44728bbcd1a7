/*
 * Checks how a plan becomes the rows of the plan table, and how an edit is carried into rows
 * already built. The fixture tests change the plan, the filter or the collapsed sets, build the
 * rows again and compare a short text outline or single row fields. The PlanTableSource tests
 * record the inputs, change something, and ask whether the old rows still hold or can be patched
 * in place, with a full build as the reference. The remaining tests cover the found mark, the
 * heart-rate line and the distance text of a workout.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/plan_table/plan_table_rows.h"
#include "app/plan_table/workout_row_text.h"

namespace {

using app::TableRowKind;

// The defaults give an activity a volume of 1000 m (1000 times one repetition). Pass a distance of
// 0 where a test must not move the volumes in the headers.
model::Activity activity(model::ActivityPart part, std::uint64_t distance = 1000, std::uint32_t reps = 1) {
    model::Activity a;
    a.m_part = part;
    a.m_distance = distance;
    a.m_num_reps = reps;
    return a;
}

// The planned date is left unset, so a test about compliance or dates has to set it on the result.
model::Workout workout(std::uint32_t period, std::uint32_t block, std::vector<model::Activity> activities = {}) {
    model::Workout w;
    w.m_period_number = period;
    w.m_block_number = block;
    w.m_activities = std::move(activities);
    return w;
}

// The protected fields are the inputs of the table. Nothing is cached: a test changes a field and
// the next call of rows() or outline() builds from the new values.
class PlanTableRows : public ::testing::Test {
protected:
    // Fixes the days in a block at 7 and has no current find match, so the block starts expected
    // in these tests are whole weeks apart.
    std::vector<app::PlanTableRow> rows() const {
        return app::build_plan_table_rows(
            {plan, filter, collapsed_periods, collapsed_blocks, open_pickers, 7, today, std::nullopt});
    }
    // "P1", "B1.2", "W0", "A0.1": the table's outline in order.
    std::vector<std::string> outline() const {
        // Periods and blocks appear by their number, but workouts and activities by their
        // zero-based position in the plan's own vectors. W2 is therefore the third workout stored,
        // wherever the table shows it.
        std::vector<std::string> out;
        for (const auto& row : rows()) {
            switch (row.kind) {
                case TableRowKind::NoWorkouts: out.push_back("none"); break;
                case TableRowKind::Period: out.push_back("P" + std::to_string(row.period)); break;
                case TableRowKind::Block:
                    out.push_back("B" + std::to_string(row.period) + "." + std::to_string(row.block));
                    break;
                case TableRowKind::Workout: out.push_back("W" + std::to_string(row.workout)); break;
                case TableRowKind::Activity:
                    out.push_back("A" + std::to_string(row.workout) + "." + std::to_string(row.activity));
                    break;
            }
        }
        return out;
    }

    model::Plan plan;
    calculators::PlanFilter filter;
    std::set<std::uint32_t> collapsed_periods;
    std::set<std::pair<std::uint32_t, std::uint32_t>> collapsed_blocks;
    std::map<std::size_t, bool> open_pickers;
    // A fixed day keeps the compliance marks independent of the real clock.
    util::Date today = util::make_date(2025, 3, 4);
};

// The mark is the row's own, so a new day redraws the rows it changes.
TEST_F(PlanTableRows, workoutRowsCarryTheirComplianceAsOfToday) {
    // The rows come out as P1, B1.1, W0, A0.0, so index 2 is the workout and index 3 its activity,
    // which carries no mark of its own.
    auto run = workout(1, 1, {activity(model::ActivityPart::Main, 10000)});
    run.m_planned_date = util::make_date(2025, 3, 4);
    plan.m_workouts.emplace_back(run);
    const auto planned = rows();
    EXPECT_EQ(planned[2].compliance.mark, calculators::ComplianceMark::Planned);
    // One day after the planned date the unfinished workout turns from Planned to Missed, though
    // the plan itself has not changed. The rows must compare unequal, or a table that redraws only
    // changed rows would keep the old mark.
    today = util::make_date(2025, 3, 5);
    const auto missed = rows();
    EXPECT_EQ(missed[2].compliance, (calculators::Compliance{calculators::ComplianceMark::Missed, 0}));
    EXPECT_NE(planned[2], missed[2]);
    EXPECT_EQ(missed[3].compliance.mark, calculators::ComplianceMark::None);
}

TEST_F(PlanTableRows, emptyPlanOrFilteredOutGivesTheNoWorkoutsRow) {
    EXPECT_EQ(outline(), std::vector<std::string>{"none"});
    plan.m_workouts.emplace_back(workout(1, 1));
    // The only workout is in period 1, so a filter for period 2 leaves nothing to show. No empty
    // period or block header may remain either.
    filter.period = calculators::NumberFilter::only(2);
    EXPECT_EQ(outline(), std::vector<std::string>{"none"});
}

TEST_F(PlanTableRows, groupsByPeriodAndBlockWithActivitiesSortedByPart) {
    // The workouts are stored in the order 2.1, 1.2, 1.1, the reverse of the table's order, so the
    // outline shows both the sorting and that the indexes still refer to the stored order.
    plan.m_workouts.emplace_back(workout(2, 1));
    plan.m_workouts.emplace_back(
        workout(1, 2,
                {activity(model::ActivityPart::Cooldown), activity(model::ActivityPart::Warmup),
                 activity(model::ActivityPart::Main), activity(model::ActivityPart::Main)}));
    // The activities of workout 1 are stored as cooldown, warmup, main, main. Sorted by part they
    // become 1, 2, 3, 0, and the two main ones keep their stored order.
    plan.m_workouts.emplace_back(workout(1, 1));
    EXPECT_EQ(outline(), (std::vector<std::string>{"P1", "B1.1", "W2", "B1.2", "W1", "A1.1", "A1.2", "A1.3", "A1.0",
                                                   "P2", "B2.1", "W0"}));
    const auto all = rows();
    // A rule only where the part changes, and a gap after each workout entry.
    EXPECT_FALSE(all[5].separator_above);
    // Rows 5 to 8 are warmup, main, main, cooldown: the part changes at rows 6 and 8 but not at
    // row 7, and the first activity has no rule above it.
    EXPECT_TRUE(all[6].separator_above);
    EXPECT_FALSE(all[7].separator_above);
    EXPECT_TRUE(all[8].separator_above);
    // The gap belongs to the last row of a workout entry. Workout 2 has no activities, so its own
    // row 2 carries it; workout 1 passes it on from row 4 to its last activity, row 8.
    EXPECT_TRUE(all[2].gap_below);
    EXPECT_FALSE(all[4].gap_below);
    EXPECT_TRUE(all[8].gap_below);
}

TEST_F(PlanTableRows, collapsingHidesRowsAndKeepsTheInnerState) {
    plan.m_workouts.emplace_back(workout(1, 1));
    plan.m_workouts.emplace_back(workout(2, 1));
    plan.m_workouts.emplace_back(workout(2, 2));
    // A collapsed block keeps its header B2.2 and loses only the workout below it.
    collapsed_blocks.insert({2, 2});
    EXPECT_EQ(outline(), (std::vector<std::string>{"P1", "B1.1", "W0", "P2", "B2.1", "W1", "B2.2"}));
    // Collapsing period 2 also hides its block headers, but the entry for block 2.2 stays in its
    // own set and takes effect again once the period is opened.
    collapsed_periods.insert(2);
    EXPECT_EQ(outline(), (std::vector<std::string>{"P1", "B1.1", "W0", "P2"}));
    EXPECT_TRUE(rows()[3].collapsed);
    collapsed_periods.clear();
    EXPECT_TRUE(rows().back().collapsed);  // block 2.2 is still collapsed
}

TEST_F(PlanTableRows, headersCarryVolumesStartDatesAndStatus) {
    plan.m_start = util::make_date(2025, 1, 6);
    // Volumes are distance times repetitions: 1000 x 5 = 5000 m for block 1 and 400 x 2 = 800 m
    // for block 3, which makes 5800 m for the period.
    plan.m_workouts.emplace_back(workout(1, 1, {activity(model::ActivityPart::Main, 1000, 5)}));
    plan.m_workouts.emplace_back(workout(1, 3, {activity(model::ActivityPart::Main, 400, 2)}));
    plan.set_block_status(1, 3, model::BlockStatus::Taper);
    // The rows are P1, B1.1, W0, A0.0, B1.3, W1, A1.0, so the second block header is at index 4.
    // Counting by block number instead of position would start it on 20 January.
    const auto all = rows();
    EXPECT_EQ(all[0].volumes, "Run: 5800 m");
    EXPECT_EQ(all[1].volumes, "Run: 5000 m");
    EXPECT_EQ(all[1].status, model::BlockStatus::Normal);
    // Block 3 is the second block of the sequence: it starts a week in.
    EXPECT_EQ(all[4].block, 3u);
    EXPECT_EQ(all[4].block_start, util::make_date(2025, 1, 13));
    EXPECT_EQ(all[4].status, model::BlockStatus::Taper);
}

TEST_F(PlanTableRows, filterHidesActivitiesButNotTheirWorkout) {
    plan.m_workouts.emplace_back(
        workout(1, 1, {activity(model::ActivityPart::Warmup), activity(model::ActivityPart::Main)}));
    // The main activity keeps its stored index 1 although it is now the first one visible, so an
    // index in a row can be used on the plan whatever the filter hides.
    filter.activity_parts = {model::ActivityPart::Main};
    EXPECT_EQ(outline(), (std::vector<std::string>{"P1", "B1.1", "W0", "A0.1"}));
    // An empty choice of parts hides all activities; it does not mean "no restriction". The
    // workout row is then the last of its entry and takes over the gap.
    filter.activity_parts = {};
    EXPECT_EQ(outline(), (std::vector<std::string>{"P1", "B1.1", "W0"}));
    EXPECT_TRUE(rows().back().gap_below);
}

TEST_F(PlanTableRows, rowsOfAnEditedWorkoutDifferAndOthersStayEqual) {
    plan.m_workouts.emplace_back(workout(1, 1, {activity(model::ActivityPart::Main)}));
    plan.m_workouts.emplace_back(workout(1, 1));
    const auto before = rows();
    // Workout 1 has no activities, so exactly one row, its own, should differ after this edit.
    plan.m_workouts[1].edit().m_notes = "felt good";
    const auto after = rows();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // A slot is about which item a row stands for, not its contents, so it stays the same even
        // for the edited row. That is what lets old and new rows be compared position by position.
        EXPECT_TRUE(after[i].same_slot(before[i]));
        EXPECT_EQ(after[i] == before[i], after[i].kind != TableRowKind::Workout || after[i].workout != 1) << i;
    }
}

// What the rows are built from, one copy per case.
struct TableState {
    model::Plan plan;
    calculators::PlanFilter filter;
    std::set<std::uint32_t> collapsed_periods;
    std::set<std::pair<std::uint32_t, std::uint32_t>> collapsed_blocks;
    std::map<std::size_t, bool> open_pickers;
    std::uint32_t days_in_block = 7;
    util::Date today = util::make_date(2025, 3, 4);
    // Position in the plan of the find bar's current match; unset when there is none.
    std::optional<std::size_t> found;

    // Call this again after a change and do not keep an earlier result, so that the comparison
    // sees the current values.
    app::PlanTableInputs inputs() const {
        return {plan, filter, collapsed_periods, collapsed_blocks, open_pickers, days_in_block, today, found};
    }
};

// Each case makes one change and states whether rows built earlier may be out of date. Names and
// notes of the plan are not shown in rows, and replacing the plan by its own copy changes no
// content, so these must not cause a rebuild.
TEST(PlanTableSource, noticesEveryChangeTheRowsDependOnAndNothingElse) {
    struct Case {
        const char* what;
        std::function<void(TableState&)> change;
        bool rows_may_change;
    };
    const std::vector<Case> cases = {
        {"plan name", [](TableState& t) { t.plan.m_name = "Renamed"; }, false},
        {"plan notes", [](TableState& t) { t.plan.m_notes = "notes"; }, false},
        {"a copy of the plan", [](TableState& t) { t.plan = model::Plan(t.plan); }, false},
        {"a workout's notes", [](TableState& t) { t.plan.m_workouts[1].edit().m_notes = "x"; }, true},
        {"an activity", [](TableState& t) { t.plan.m_workouts[0].edit().m_activities[0].m_distance = 1; }, true},
        {"a new workout", [](TableState& t) { t.plan.m_workouts.emplace_back(workout(2, 1)); }, true},
        {"the start date", [](TableState& t) { t.plan.m_start = util::make_date(2030, 1, 1); }, true},
        {"a block status", [](TableState& t) { t.plan.set_block_status(1, 2, model::BlockStatus::Taper); }, true},
        {"the filter", [](TableState& t) { t.filter.period = calculators::NumberFilter::only(1); }, true},
        {"a collapsed period", [](TableState& t) { t.collapsed_periods.insert(1); }, true},
        {"a collapsed block",
         [](TableState& t) {
             t.collapsed_blocks.insert({1, 1});
         },
         true},
        {"a date pop-up", [](TableState& t) { t.open_pickers[0] = true; }, true},
        {"the days in a block", [](TableState& t) { t.days_in_block = 14; }, true},
        {"the day, which may make a workout missed", [](TableState& t) { t.today = util::make_date(2025, 3, 5); },
         true},
        {"the find bar's current match", [](TableState& t) { t.found = 1; }, true},
    };
    for (const Case& c : cases) {
        // A fresh state per case keeps one change from hiding the effect of another.
        TableState t;
        t.plan.m_workouts.emplace_back(workout(1, 1, {activity(model::ActivityPart::Main)}));
        t.plan.m_workouts.emplace_back(workout(1, 2));
        const app::PlanTableSource source(t.inputs(), app::build_plan_table_rows(t.inputs()));
        // Checked before the change too, so that a source which never matches cannot pass the
        // cases that expect a mismatch.
        EXPECT_TRUE(source.matches(t.inputs())) << c.what;
        c.change(t);
        EXPECT_EQ(source.matches(t.inputs()), !c.rows_may_change) << c.what;
    }
}

// Following an edit must give exactly the rows a whole build gives, or refuse.
TEST(PlanTableSource, followsEditsThatKeepEveryWorkoutInPlaceAndRefusesTheRest) {
    using Change = std::function<void(TableState&)>;
    // The before step runs ahead of the first build, so it sets up collapsed blocks or filters
    // without counting as the edit under test.
    struct Case {
        const char* what;
        Change before;  // the state the source sees
        Change change;
        bool followed;
    };
    const Change nothing = [](TableState&) {};
    // The explicit reference return type matters: a plain lambda would return a copy of the
    // workout and the edit would never reach the plan. The cases capture this by reference, so it
    // has to be declared before them and outlive them.
    const auto edit = [](TableState& t, std::size_t i) -> model::Workout& { return t.plan.m_workouts[i].edit(); };
    const std::vector<Case> cases = {
        {"notes", nothing, [&](TableState& t) { edit(t, 1).m_notes = "x"; }, true},
        {"notes of two workouts", nothing, [&](TableState& t) { edit(t, 0).m_notes = edit(t, 2).m_notes = "x"; }, true},
        {"a completed distance", nothing, [&](TableState& t) { edit(t, 0).m_activities[0].m_distance_covered = 900; },
         true},
        {"notes of a workout in a collapsed block",
         [](TableState& t) {
             // Workout 3 has no row while block 2.1 is collapsed. Its edit is still followed, and
             // the patched rows must equal a full build.
             t.collapsed_blocks.insert({2, 1});
         },
         [&](TableState& t) { edit(t, 3).m_notes = "x"; }, true},
        {"a planned distance, which moves the volumes", nothing,
         [&](TableState& t) { edit(t, 0).m_activities[0].m_distance = 5000; }, false},
        {"a date, which may reorder the block", nothing,
         [&](TableState& t) { edit(t, 1).m_planned_date = util::make_date(2025, 3, 1); }, false},
        {"a block number", nothing, [&](TableState& t) { edit(t, 1).m_block_number = 2; }, false},
        {"a sport the filter hides", [](TableState& t) { t.filter.workout_types = {model::WorkoutType::Run}; },
         [&](TableState& t) { edit(t, 1).m_type = model::WorkoutType::Swim; }, false},
        {"an added activity", nothing,
         [&](TableState& t) { edit(t, 1).m_activities.push_back(activity(model::ActivityPart::Main, 0)); }, false},
        {"a new workout", nothing, [](TableState& t) { t.plan.m_workouts.emplace_back(workout(1, 1)); }, false},
        {"the plan's end", nothing, [](TableState& t) { t.plan.m_end = util::make_date(2030, 1, 1); }, false},
    };
    for (const Case& c : cases) {
        TableState t;
        t.plan.m_workouts.emplace_back(workout(1, 1, {activity(model::ActivityPart::Main)}));
        // The zero distance means workout 1 adds nothing to the volumes. Changing its date, block
        // or sport, or adding a zero-distance activity, must therefore be refused for its effect
        // on order, grouping, filtering or row count.
        t.plan.m_workouts.emplace_back(workout(1, 1, {activity(model::ActivityPart::Warmup, 0)}));
        t.plan.m_workouts.emplace_back(
            workout(1, 2, {activity(model::ActivityPart::Main), activity(model::ActivityPart::Cooldown)}));
        t.plan.m_workouts.emplace_back(workout(2, 1));
        c.before(t);
        std::vector<app::PlanTableRow> rows = app::build_plan_table_rows(t.inputs());
        app::PlanTableSource source(t.inputs(), rows);
        c.change(t);
        // Given the old rows, this returns the replacement rows of edited workouts, or nothing
        // when the edit needs a full build.
        const auto followed = source.follow_workout_edits(t.inputs(), rows);
        ASSERT_EQ(followed.has_value(), c.followed) << c.what;
        if (!followed) {
            // A refusal must leave the source out of date, otherwise the caller would go on
            // showing the old rows.
            EXPECT_FALSE(source.matches(t.inputs())) << c.what;
            continue;
        }
        // Each entry overwrites as many rows as it holds, starting at its first index. This works
        // only because a followed edit never changes the number of rows.
        for (const app::WorkoutRows& workout : *followed)
            std::copy(workout.rows.begin(), workout.rows.end(),
                      rows.begin() + static_cast<std::ptrdiff_t>(workout.first));
        EXPECT_EQ(rows, app::build_plan_table_rows(t.inputs())) << c.what;
        // Following also brings the source up to the new inputs, so the same edit is not handled
        // twice.
        EXPECT_TRUE(source.matches(t.inputs())) << c.what;
    }
}

TEST(PlanTableRowsFound, onlyTheCurrentMatchIsMarked) {
    TableState t;
    for (int i = 0; i < 3; ++i) t.plan.m_workouts.emplace_back(workout(1, 1, {activity(model::ActivityPart::Main)}));
    t.found = 1;
    // The activity row below workout 1 carries the same workout index but must stay unmarked,
    // hence the check on the kind as well.
    for (const app::PlanTableRow& row : app::build_plan_table_rows(t.inputs()))
        EXPECT_EQ(row.found, row.kind == TableRowKind::Workout && row.workout == 1) << row.workout;
}

TEST_F(PlanTableRows, heartRateLineOnlyForEnduranceWorkoutsOfOneActivity) {
    auto endurance = workout(1, 1, {activity(model::ActivityPart::Main)});
    endurance.m_goal = model::WorkoutGoal::Endurance;
    // The line needs exactly one activity: two activities and none at all are both refused below,
    // even with the endurance goal.
    EXPECT_TRUE(app::has_heart_rate_row(endurance));
    endurance.m_activities.push_back(activity(model::ActivityPart::Cooldown));
    EXPECT_FALSE(app::has_heart_rate_row(endurance));
    endurance.m_activities.clear();
    EXPECT_FALSE(app::has_heart_rate_row(endurance));
}

TEST(WorkoutRowText, distancesCountPlannedRepetitionsAndWarnAboutVeryLongRuns) {
    model::Workout run;
    run.m_goal = model::WorkoutGoal::Endurance;
    model::Activity a;
    a.m_distance = 400;
    a.m_num_reps = 3;
    a.m_num_reps_completed = 2;
    a.m_distance_covered = 400;
    run.m_activities = {a};
    // Completed distance is multiplied by the planned repetitions: 400 x 3 = 1200 m, not 400 x 2 =
    // 800 m from the completed count.
    EXPECT_EQ(app::workout_distance_text(run), "Planned: 1200m / Completed: 1200m");
    run.m_activities[0].m_distance_covered = 0;
    run.m_activities[0].m_distance = 0;
    // With nothing planned and nothing covered there is no text at all, rather than a line of
    // zeros.
    EXPECT_EQ(app::workout_distance_text(run), std::nullopt);

    run.m_activities[0].m_distance = 1000;
    run.m_activities[0].m_num_reps = 20;
    // 3 h 10 min counts as very long. The duration is that of the whole activity: multiplied by
    // the 20 repetitions, the 2 h 50 min and 3 h cases below would pass the limit too.
    run.m_activities[0].m_duration = util::Duration::from_seconds(3 * 3600 + 600);
    EXPECT_TRUE(app::is_very_long_run(run));
    run.m_activities[0].m_duration = util::Duration::from_seconds(2 * 3600 + 50 * 60);
    EXPECT_FALSE(app::is_very_long_run(run));
    run.m_activities[0].m_duration = util::Duration::from_seconds(3 * 3600);
    EXPECT_FALSE(app::is_very_long_run(run));  // more than three hours, not exactly
}

TEST(WorkoutRowText, writesTheShortestFloatText) {
    model::Workout w;
    model::Activity a;
    a.m_distance = 25;
    a.m_num_reps = 1;
    a.m_distance_covered = 12;
    w.m_activities = {a, a};
    w.m_activities[1].m_distance_covered = 0;
    w.m_activities[1].m_distance = 9975;
    // Sums run over both activities: 25 + 9975 = 10000 planned and 12 + 0 = 12 covered. Whole
    // metres are written without decimals or an exponent.
    EXPECT_EQ(app::workout_distance_text(w), "Planned: 10000m / Completed: 12m");
}

}  // namespace

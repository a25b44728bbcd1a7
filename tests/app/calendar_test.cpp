/*
 * Checks how a plan's dated workouts and competitions become calendar entries, how a month grid is
 * laid out from them, and how the calendar dialog pages, selects and edits. The first tests call
 * the functions directly: a plan goes through app::calendar_entries, and the sorted result feeds
 * app::calendar_month. The dialog tests load a plan, send messages through app.update, then read
 * the calendar state, the current plan and the undo history. They count on small_plan holding one
 * undated workout at index 0, so workouts added by a test start at index 1, while competitions
 * start at 0.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "app/calendar/calendar.h"
#include "app_fixture.h"

using app::DayShade;
using namespace testing_app;

namespace {

// Has to stay the same date as the fake platform's today, which the dialog tests spell out again
// as day(2025, 3, 4).
const util::Date kToday = util::make_date(2025, 3, 4);

util::Date day(int y, unsigned m, unsigned d) { return util::make_date(y, m, d); }

// Type and goal keep the model's defaults, which titles show as "Run / Easy". A test that needs
// another sport, goal or distance changes the returned copy before adding it to a plan.
model::Workout dated(util::Date date, std::uint32_t block, model::SessionSlot slot = model::SessionSlot::Any) {
    model::Workout workout;
    workout.m_planned_date = date;
    workout.m_block_number = block;
    workout.m_session_slot = slot;
    return workout;
}

// Starts with High importance and no disciplines; a test that needs other values overwrites the
// fields afterwards.
model::Competition competition(const std::string& name, util::Date date) {
    return model::Competition{
        .m_name = name, .m_date = date, .m_importance = model::CompetitionImportance::High, .m_disciplines = {}};
}

// Entries come back by date, not in the order of adding: 2024-12-01 leads although it was appended
// after 2025-01-20. The undated workout yields no entry, so two dated workouts and two
// competitions make 4.
TEST(CalendarEntries, textsNameTheWorkoutItsSlotKindAndDateBlock) {
    model::Plan plan = small_plan();  // starts 2025-01-06; its one workout is undated
    model::Workout optional = dated(day(2025, 1, 20), 2, model::SessionSlot::Am);
    optional.m_type = model::WorkoutType::Bicycle;
    optional.m_goal = model::WorkoutGoal::Endurance;
    optional.m_kind = model::WorkoutKind::Optional;
    model::Activity ride;
    // One repetition planned and done, with 10100 m covered of 10000 m, gives the 101 % that the
    // compliance check below expects.
    ride.m_num_reps = ride.m_num_reps_completed = 1;
    ride.m_distance = 10000;
    ride.m_distance_covered = 10100;
    optional.m_activities = {ride};
    plan.m_workouts.emplace_back(optional);
    plan.m_workouts.emplace_back(dated(day(2024, 12, 1), 1));
    model::Competition race = competition("City 10K", day(2025, 2, 1));
    race.m_disciplines = {{model::WorkoutType::Run, 10000}, {model::WorkoutType::Swim, std::nullopt}};
    plan.m_competitions = {race, competition("Club race", day(2025, 2, 2))};
    plan.m_competitions[1].m_importance = model::CompetitionImportance::Mid;

    const auto entries = app::calendar_entries(plan, 7, kToday);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].title, "Workout: Run / Easy");
    EXPECT_EQ(entries[0].detail, "Period 1 / Block 1 / Date Block 1");  // before the plan's start
    EXPECT_EQ(entries[1].title, "Workout: Bicycle / Endurance");
    // 2025-01-20 lies 14 days after the plan's start, so 7-day blocks give 14 / 7 + 1 = 3 as the
    // date's block. The workout's stored block stays 2, and the detail shows both numbers.
    EXPECT_EQ(entries[1].detail, "AM / Period 1 / Block 2 / Optional / Date Block 3");
    EXPECT_EQ(entries[1].block_number, 2u);
    EXPECT_EQ(entries[1].compliance, (calculators::Compliance{calculators::ComplianceMark::Green, 101}));
    EXPECT_EQ(entries[2].title, "Competition: City 10K");
    // A discipline without a distance is listed by its sport alone, so no "0 m" may appear after
    // Swim.
    EXPECT_EQ(entries[2].detail, "High / Run 10000 m / Swim");
    EXPECT_TRUE(entries[2].ref.competition);
    EXPECT_FALSE(entries[2].block_number);
    EXPECT_EQ(entries[3].detail, "Mid");

    // The chips say less; the accessible names say it all.
    EXPECT_EQ(entries[1].chip_title, "Bicycle / Endurance");
    // The chip gives the planned 10.0 km, not the 10.1 km covered. The activity sets no duration,
    // which shows as 00:00.
    EXPECT_EQ(entries[1].chip_detail, "10.0 km · 00:00");
    EXPECT_EQ(entries[1].accessible_name,
              "Workout: Bicycle / Endurance, on 2025-01-20, 10.0 km, 00:00, Compliance green: done 101 % of the plan");
    // The index counts within the plan's own list, not among the sorted entries: the undated
    // workout takes 0, so this one is 1. Competitions are counted separately, hence the flag
    // beside the index.
    EXPECT_EQ(entries[1].ref, (app::CalendarEntryRef{.competition = false, .index = 1}));
    EXPECT_EQ(entries[2].chip_title, "City 10K");
    EXPECT_EQ(entries[2].chip_detail, "");
    EXPECT_EQ(entries[2].accessible_name, "Competition: City 10K, on 2025-02-01");
    EXPECT_EQ(entries[2].ref, (app::CalendarEntryRef{.competition = true, .index = 0}));

    // A stored block length of 0 counts as one day per block.
    EXPECT_EQ(app::calendar_entries(plan, 0, kToday)[1].detail, "AM / Period 1 / Block 2 / Optional / Date Block 15");
}

// Workouts are added with Swim first and PM before AM, and Zurich before Aarau, so an
// implementation that kept the order of adding would fail.
TEST(CalendarEntries, oneDaySortsCompetitionsThenSlotsThenTitles) {
    model::Plan plan = small_plan();
    const util::Date race_day = day(2025, 3, 1);
    model::Workout swim = dated(race_day, 1);
    swim.m_type = model::WorkoutType::Swim;
    plan.m_workouts.emplace_back(swim);
    plan.m_workouts.emplace_back(dated(race_day, 1, model::SessionSlot::Pm));
    plan.m_workouts.emplace_back(dated(race_day, 1));
    plan.m_workouts.emplace_back(dated(race_day, 1, model::SessionSlot::Am));
    plan.m_workouts.emplace_back(dated(day(2025, 2, 28), 1));
    plan.m_competitions = {competition("Zurich", race_day), competition("Aarau", race_day)};

    std::vector<std::string> order;
    for (const auto& entry : app::calendar_entries(plan, 7, kToday))
        order.push_back(entry.title +
                        (entry.ref.competition ? "" : " " + std::string(model::display_text(entry.session_slot))));
    // The date outranks the other keys: the run of 28 February leads although its slot is Any. On
    // 1 March the competitions follow by title, then AM, PM and Any, and within Any the title puts
    // Run before Swim.
    const std::vector<std::string> expected{
        "Workout: Run / Easy Any", "Competition: Aarau",      "Competition: Zurich",      "Workout: Run / Easy AM",
        "Workout: Run / Easy PM",  "Workout: Run / Easy Any", "Workout: Swim / Easy Any",
    };
    EXPECT_EQ(order, expected);
}

// Weeks start on Monday, and the row count is blanks plus days divided by 7, rounded up: March
// 2026 has 6 + 31 = 37 cells and needs 6 rows, while February 2021 has 0 + 28 and fits in 4.
TEST(CalendarMonth, gridRowsFollowTheFirstWeekdayAndTheMonthLength) {
    struct Case {
        util::Date month;
        unsigned blanks, days, rows;
    };
    const Case cases[] = {
        {day(2016, 2, 10), 0, 29, 5},  // leap February starting on a Monday
        {day(2021, 2, 1), 0, 28, 4},
        {day(2026, 3, 31), 6, 31, 6},  // 31 days starting on a Sunday
        {day(2025, 4, 12), 1, 30, 5},
    };
    for (const Case& c : cases) {
        // No entries are passed, and the selected day and today lie in 1970, outside each tested
        // month, so the layout depends on the month alone. The month may be given as any of its
        // days, here for instance the 10th or the 31st.
        const app::CalendarMonth grid = app::calendar_month({}, c.month, day(1970, 1, 1), day(1970, 1, 1));
        EXPECT_EQ(grid.first_day, util::calendar_month_start(c.month));
        EXPECT_EQ(grid.leading_blanks, c.blanks) << util::format_iso_date(c.month);
        EXPECT_EQ(grid.days.size(), c.days);
        EXPECT_EQ(grid.week_rows, c.rows) << util::format_iso_date(c.month);
    }
}

TEST(CalendarMonth, daysShowCountFirstTitleAndTheirShade) {
    model::Plan plan = small_plan();
    plan.m_workouts.emplace_back(dated(day(2025, 3, 3), 1));
    plan.m_workouts.emplace_back(dated(day(2025, 3, 4), 9));
    // Two workouts on one day, with the higher block added first, so that the tint check for day 5
    // can tell block order from the order of adding.
    plan.m_workouts.emplace_back(dated(day(2025, 3, 5), 5));
    plan.m_workouts.emplace_back(dated(day(2025, 3, 5), 3));
    plan.m_workouts.emplace_back(dated(day(2025, 3, 6), 0));
    plan.m_workouts.emplace_back(dated(day(2025, 3, 14), 2));
    plan.m_workouts.emplace_back(dated(day(2025, 4, 1), 2));
    plan.m_competitions = {competition("Race", day(2025, 3, 14)), competition("Solo", day(2025, 3, 20))};
    const auto entries = app::calendar_entries(plan, 7, kToday);

    // The grid takes its own selected day and today, 6 and 20 March here. The kToday given to
    // calendar_entries above has no say in which cell is marked.
    const app::CalendarMonth grid = app::calendar_month(entries, day(2025, 3, 1), day(2025, 3, 6), day(2025, 3, 20));
    // Takes the day number as printed, so day 1 is days[0]. It returns a copy of the cell and must
    // not be called with 0 or a day past the month's end.
    const auto on = [&grid](unsigned d) { return grid.days[d - 1]; };
    EXPECT_EQ(on(3).shade, DayShade::BlockTint);
    EXPECT_EQ(on(4).tint_row, on(3).tint_row);  // blocks 1 and 9 share a tint
    // Block 3 decides the colour although block 5 was added first.
    EXPECT_EQ(on(5).tint_row, app::block_tint_row(3));
    EXPECT_EQ(on(5).label, "5 (2)");
    // Day 6 also holds a workout, but the selection takes precedence over what the entries would
    // give.
    EXPECT_EQ(on(6).shade, DayShade::Selected);
    EXPECT_EQ(on(14).entries.front().title, "Competition: Race");
    EXPECT_EQ(on(14).accessible_name, "2025-03-14, 14 (2): Competition: Race; Workout: Run / Easy");
    // The competition comes first in the cell yet has no block number, so the tint has to come
    // from the workout behind it.
    EXPECT_EQ(on(14).shade, DayShade::BlockTint);
    // This day holds a competition and no workout, so there is no block to tint it by.
    EXPECT_EQ(on(20).shade, DayShade::Weak);
    EXPECT_TRUE(on(20).is_today);
    EXPECT_FALSE(on(19).is_today);
    EXPECT_EQ(on(21).label, "21");
    EXPECT_TRUE(on(21).entries.empty());
    EXPECT_EQ(on(21).accessible_name, "2025-03-21, 21");
    EXPECT_EQ(on(21).shade, DayShade::None);
    EXPECT_EQ(on(31).label, "31");  // April's workout stays out

    // Block 0 is treated like block 1. Block 8 lands on row 7 and block 9 shares the row of block
    // 1, which fits (block - 1) % 8: 7 % 8 = 7 and 8 % 8 = 0.
    EXPECT_EQ(app::block_tint_row(0), app::block_tint_row(1));
    EXPECT_EQ(app::block_tint_row(8), 7u);
    EXPECT_NE(app::block_tint_row(2), app::block_tint_row(1));
    EXPECT_EQ(app::entries_on(entries, day(2025, 3, 14)).size(), 2u);
    EXPECT_TRUE(app::entries_on(entries, day(2025, 3, 15)).empty());
}

// The activity is put in twice, so weekly sums are double the distances passed in. Planned metres
// are per repetition: 2 reps of 1000 m, twice, make 4.0 km.
model::Workout run(util::Date date, std::uint32_t reps, std::uint64_t metres, std::uint32_t reps_done,
                   std::uint64_t metres_done) {
    model::Workout workout = dated(date, 1);
    model::Activity activity;
    activity.m_num_reps = reps;
    activity.m_distance = metres;
    activity.m_num_reps_completed = reps_done;
    activity.m_distance_covered = metres_done;
    workout.m_activities = {activity, activity};
    return workout;
}

TEST(CalendarMonth, weekRowsSumTheRunsOfTheirWholeWeek) {
    model::Plan plan = small_plan();
    // March 2025 starts on a Saturday: its first row runs from 24 February.
    plan.m_workouts.emplace_back(run(day(2025, 2, 24), 2, 1000, 1, 1500));  // 4.0 planned, 3.0 done
    // Adds 2 x 10550 m = 21.1 km to the 4.0 km of Monday, which gives the 25.1 km planned for the
    // first row. Nothing is done here, so the done sum stays at 3.0 km.
    plan.m_workouts.emplace_back(run(day(2025, 3, 2), 1, 10550, 0, 0));     // Sunday of the same week
    plan.m_workouts.emplace_back(run(day(2025, 3, 3), 1, 5000, 1, 5000));   // the next Monday
    // Falls in the second row with the 5000 m run. The row still reads 2 x 5000 m = 10.0 km,
    // because cycling is left out of the sums.
    model::Workout ride = run(day(2025, 3, 4), 1, 40000, 1, 40000);
    ride.m_type = model::WorkoutType::Bicycle;
    plan.m_workouts.emplace_back(ride);
    // Lies outside March but inside the week from 31 March to 6 April, so its 2 x 8000 m = 16.0 km
    // must still count in the last row.
    plan.m_workouts.emplace_back(run(day(2025, 4, 6), 1, 8000, 1, 8000));  // the Sunday ending the last row

    const auto entries = app::calendar_entries(plan, 7, kToday);
    const app::CalendarMonth march = app::calendar_month(entries, day(2025, 3, 1), day(2025, 3, 1), kToday);
    // Five blanks before Saturday the 1st plus 31 days make 36 cells, hence 6 rows. The ASSERT
    // stops the test before weeks[5] could be read out of range.
    ASSERT_EQ(march.weeks.size(), 6u);
    EXPECT_EQ(march.weeks[0], (app::CalendarWeek{"25.1 km planned", "3.0 km done"}));
    EXPECT_EQ(march.weeks[1], (app::CalendarWeek{"10.0 km planned", "10.0 km done"}));
    EXPECT_EQ(march.weeks[2], (app::CalendarWeek{"0.0 km planned", "0.0 km done"}));
    EXPECT_EQ(march.weeks[5], (app::CalendarWeek{"16.0 km planned", "16.0 km done"}));

    // The calendar's ends lay out without a week reaching past them.
    for (const util::Date month : {day(1, 1, 1), day(9999, 12, 1), util::min_date(), util::max_date()}) {
        // 31 December 9999 is a Friday, so the Sunday closing its week would fall in the year
        // 10000. Each row must still get its sums.
        const app::CalendarMonth edge = app::calendar_month(entries, month, month, kToday);
        EXPECT_EQ(edge.weeks.size(), edge.week_rows) << util::format_iso_date(month);
    }
}

TEST(CalendarMonth, aCrowdedDayListsItsFirstEntriesAndCountsTheRest) {
    model::Plan plan = small_plan();
    const util::Date crowded = day(2025, 3, 10);
    for (int i = 0; i < 300; ++i) plan.m_workouts.emplace_back(dated(crowded, 1));
    plan.m_competitions = {competition("Relay", crowded)};
    const auto entries = app::calendar_entries(plan, 7, kToday);
    // Index 9 is the tenth day of the month. The cell is copied out, since the grid it comes from
    // is a temporary.
    const app::CalendarDay on_day = app::calendar_month(entries, crowded, crowded, kToday).days[9];
    EXPECT_EQ(on_day.entry_count, 301u);
    // The cell keeps a limited number of entries while entry_count and the label keep the full
    // 301. The competition sorts first, so it is among those kept.
    ASSERT_EQ(on_day.entries.size(), app::kMaxChipsPerDay);
    EXPECT_TRUE(on_day.entries.front().ref.competition);
    EXPECT_EQ(on_day.label, "10 (301)");
    EXPECT_TRUE(on_day.accessible_name.starts_with("2025-03-10, 10 (301): Competition: Relay; Workout: Run / Easy;"));
    // 301 - 293 = 8 titles are read out before the rest is summed up as a number.
    EXPECT_TRUE(on_day.accessible_name.ends_with(", and 293 more"));
    EXPECT_EQ(app::entries_on(entries, crowded).size(), 301u);  // all of them in the agenda
}

// Each test gets a fresh fixture, so state carries over between steps of one test but not between
// tests.
class CalendarDialog : public ::testing::Test {
protected:
    // Must be declared before app: members are initialised in this order, and app is built from
    // what fake.make() returns. It is also destroyed after app.
    FakePlatform fake;  // today is 2025-03-04
    app::App app = started_app(fake.make());

    // Can be called again within a test to start over with another plan; the loops below do so for
    // each case.
    void open(model::Plan plan) {
        app.set_loaded_plan(std::move(plan), "plan.json");
        app.update(msg::OpenCalendarDialog{});
    }
    util::Date shown() const { return app.calendar.shown_month; }
    std::optional<util::Date> selected() const { return app.calendar.selected_day; }
};

// The earliest date wins across both lists and regardless of list order: 12 April belongs to the
// second competition, ahead of the workout in May. The shown month is held as its first day.
TEST_F(CalendarDialog, opensOnTheEarliestDatedItemOrToday) {
    model::Plan plan = small_plan();
    plan.m_workouts.emplace_back(dated(day(2025, 5, 2), 1));
    plan.m_competitions = {competition("Late", day(2025, 6, 1)), competition("Early", day(2025, 4, 12))};
    open(plan);
    EXPECT_EQ(app.dialog.modal, app::Modal::Calendar);
    EXPECT_EQ(shown(), day(2025, 4, 1));
    EXPECT_EQ(selected(), day(2025, 4, 12));

    open(small_plan());  // nothing dated
    EXPECT_EQ(shown(), day(2025, 3, 1));
    EXPECT_EQ(selected(), day(2025, 3, 4));

    app.close_plan();
    // Wipes the state left by the step before, which had already selected 4 March; otherwise the
    // check without a plan could pass on the old value.
    app.calendar = {};
    app.update(msg::OpenCalendarDialog{});
    EXPECT_EQ(selected(), day(2025, 3, 4));
    EXPECT_TRUE(app.calendar_entries().empty());
}

TEST_F(CalendarDialog, steppingMonthsCrossesYearsAndSelectsTheFirstEntry) {
    model::Plan plan = small_plan();
    plan.m_workouts.emplace_back(dated(day(2025, 1, 9), 1));
    plan.m_workouts.emplace_back(dated(day(2024, 12, 30), 1));
    // Added last but earliest, so both opening the dialog and paging back to December must pick
    // the 24th, not the 30th that precedes it in the plan.
    plan.m_workouts.emplace_back(dated(day(2024, 12, 24), 1));
    open(plan);
    EXPECT_EQ(shown(), day(2024, 12, 1));

    app.update(msg::CalendarNextMonth{});
    EXPECT_EQ(shown(), day(2025, 1, 1));
    EXPECT_EQ(selected(), day(2025, 1, 9));
    app.update(msg::CalendarNextMonth{});
    EXPECT_EQ(selected(), day(2025, 2, 1));  // an empty month selects its first day
    app.update(msg::CalendarPreviousMonth{});
    app.update(msg::CalendarPreviousMonth{});
    EXPECT_EQ(shown(), day(2024, 12, 1));
    EXPECT_EQ(selected(), day(2024, 12, 24));

    // Selecting a day outside the shown month pages to that month, even if it holds no entries.
    // Paging and selecting are view state, so they leave no undo step and no unsaved change.
    app.update(msg::CalendarDaySelected{day(2023, 7, 19)});
    EXPECT_EQ(shown(), day(2023, 7, 1));
    EXPECT_EQ(selected(), day(2023, 7, 19));
    EXPECT_EQ(app.calendar_agenda_day(), day(2023, 7, 19));
    EXPECT_TRUE(app.history.undo.empty());
    EXPECT_FALSE(app.has_unsaved_changes());
}

TEST_F(CalendarDialog, todayPagesToTodaysMonthAndSelectsIt) {
    open(small_plan());
    // Moves the view years away first; the dialog would otherwise already stand on today, since
    // nothing in this plan is dated.
    app.update(msg::CalendarDaySelected{day(2031, 9, 2)});
    app.update(msg::CalendarShowToday{});
    EXPECT_EQ(shown(), day(2025, 3, 1));
    EXPECT_EQ(selected(), day(2025, 3, 4));
}

// A plan with one dated workout (index 1) and one competition.
model::Plan plan_to_shape() {
    model::Plan plan = small_plan();
    plan.m_workouts.emplace_back(dated(day(2025, 3, 10), 2, model::SessionSlot::Pm));
    plan.m_competitions = {competition("Riverside 10K", day(2025, 3, 30))};
    return plan;
}

// Both references fit plan_to_shape and have to change along with it: index 1 skips the undated
// workout from small_plan.
const app::CalendarEntryRef kWorkout{.competition = false, .index = 1};
const app::CalendarEntryRef kCompetition{.competition = true, .index = 0};

TEST_F(CalendarDialog, droppingAnEntryMovesItAsOneUndoStep) {
    struct Case {
        app::CalendarEntryRef entry;
        util::Date to;
    };
    const Case cases[] = {
        {kWorkout, day(2025, 3, 12)},
        {kCompetition, day(2025, 3, 3)},
        {kWorkout, day(9999, 12, 31)},  // far outside the plan: allowed, validation speaks of it
        {kCompetition, day(1, 1, 1)},
    };
    for (const Case& c : cases) {
        open(plan_to_shape());
        // A full copy, taken before the drop, to compare with after the undo. The reference below
        // follows the live plan instead.
        const model::Plan before = *app.current_plan();
        ASSERT_EQ(app.calendar_entries().size(), 2u);
        app.update(msg::CalendarEntryDropped{c.entry, c.to});
        const model::Plan& after = *app.current_plan();
        if (c.entry.competition) {
            EXPECT_EQ(after.m_competitions[0].m_date, c.to);
        } else {
            EXPECT_EQ(after.m_workouts[1]->m_planned_date, c.to);
            // A drop changes the date and nothing else about the slot: the workout stays PM on its
            // new day.
            EXPECT_EQ(after.m_workouts[1]->m_session_slot, model::SessionSlot::Pm);
        }
        // The view follows the entry, so a drop in another month also pages there: 9999-12-31
        // shows December 9999.
        EXPECT_EQ(selected(), c.to);
        EXPECT_EQ(shown(), util::calendar_month_start(c.to));
        EXPECT_TRUE(app.has_unsaved_changes());
        EXPECT_EQ(app.history.undo.size(), 1u);
        // The calendar's entries follow at once, and back again on undo.
        const auto moved = std::ranges::find(app.calendar_entries(), c.entry, &app::CalendarEntry::ref);
        ASSERT_NE(moved, app.calendar_entries().end());
        EXPECT_EQ(moved->date, c.to);

        app.update(msg::Undo{});
        EXPECT_EQ(*app.current_plan(), before);
        EXPECT_FALSE(app.has_unsaved_changes());
        const auto back = std::ranges::find(app.calendar_entries(), c.entry, &app::CalendarEntry::ref);
        ASSERT_NE(back, app.calendar_entries().end());
        EXPECT_NE(back->date, c.to);
    }
}

// Covers a drop on the entry's own date, an index past the end of each list, and a workout that
// exists but has no date. None may leave an undo step, or the next undo would appear to do
// nothing.
TEST_F(CalendarDialog, droppingOnTheSameDayOrWithAStaleEntryChangesNothing) {
    open(plan_to_shape());
    app.update(msg::CalendarEntryDropped{kWorkout, day(2025, 3, 10)});
    app.update(msg::CalendarEntryDropped{kCompetition, day(2025, 3, 30)});
    app.update(msg::CalendarEntryDropped{{.competition = false, .index = 7}, day(2025, 3, 11)});
    app.update(msg::CalendarEntryDropped{{.competition = true, .index = 1}, day(2025, 3, 11)});
    app.update(msg::CalendarEntryDropped{{.competition = false, .index = 0}, day(2025, 3, 11)});  // undated
    EXPECT_TRUE(app.history.undo.empty());
    EXPECT_FALSE(app.has_unsaved_changes());
}

// The shift is a signed number of days, with 7 for a week. It may cross a month's end: 30 March +
// 7 = 6 April.
TEST_F(CalendarDialog, keyboardMovesShiftAnEntryAsADropWould) {
    struct Case {
        app::CalendarEntryRef entry;
        std::int64_t days;
        util::Date expected;
    };
    const Case cases[] = {
        {kWorkout, -1, day(2025, 3, 9)},      {kWorkout, 1, day(2025, 3, 11)},
        {kWorkout, -7, day(2025, 3, 3)},      {kWorkout, 7, day(2025, 3, 17)},
        {kCompetition, 1, day(2025, 3, 31)},  {kCompetition, 7, day(2025, 4, 6)},  // pages to April
        {kCompetition, -7, day(2025, 3, 23)},
    };
    for (const Case& c : cases) {
        open(plan_to_shape());
        app.update(msg::CalendarEntryShifted{c.entry, c.days});
        const model::Plan& plan = *app.current_plan();
        // Dereferencing the planned date needs a dated workout, which index 1 of plan_to_shape is.
        EXPECT_EQ(c.entry.competition ? plan.m_competitions[0].m_date : *plan.m_workouts[1]->m_planned_date, c.expected)
            << c.days;
        EXPECT_EQ(selected(), c.expected);
        EXPECT_EQ(shown(), util::calendar_month_start(c.expected));
        EXPECT_EQ(app.history.undo.size(), 1u);
        app.update(msg::Undo{});
        EXPECT_EQ(*app.current_plan(), plan_to_shape());
    }

    // Past the end of the calendar nothing moves.
    model::Plan at_end = plan_to_shape();
    // One day after the last date does not exist, so the move is dropped as a whole, without an
    // undo step.
    at_end.m_competitions[0].m_date = util::max_date();
    open(at_end);
    app.update(msg::CalendarEntryShifted{kCompetition, 1});
    EXPECT_EQ(app.current_plan()->m_competitions[0].m_date, util::max_date());
    EXPECT_TRUE(app.history.undo.empty());
}

TEST_F(CalendarDialog, addingOnADayOpensAddWorkoutWithThatDateAndComesBack) {
    open(plan_to_shape());
    app.update(msg::CalendarAddWorkoutOn{day(2025, 3, 18)});
    EXPECT_EQ(app.dialog.modal, app::Modal::NewWorkout);
    EXPECT_EQ(app.workout_dialogs.new_workout.planned_date, day(2025, 3, 18));
    app.update(msg::NewWorkoutSessionSlotChanged{model::SessionSlot::Am});
    // Adding leaves the New Workout dialog open; closing it is what leads back to the calendar.
    app.update(msg::AddWorkoutToPlan{});
    const model::Workout& added = *app.current_plan()->m_workouts.back();
    EXPECT_EQ(added.m_planned_date, day(2025, 3, 18));
    EXPECT_EQ(added.m_session_slot, model::SessionSlot::Am);
    EXPECT_EQ(app::entries_on(app.calendar_entries(), day(2025, 3, 18)).size(), 1u);
    EXPECT_EQ(app.history.undo.size(), 1u);

    app.update(msg::CloseModal{});
    EXPECT_EQ(app.dialog.modal, app::Modal::Calendar);
    app.update(msg::Undo{});
    // Back to the undated workout and the one of 10 March. The undo works while the calendar is
    // open.
    EXPECT_EQ(app.current_plan()->m_workouts.size(), 2u);
    app.update(msg::CloseModal{});
    EXPECT_FALSE(app.dialog.modal);

    // Another day starts the slot afresh.
    app.update(msg::OpenCalendarDialog{});
    app.update(msg::CalendarAddWorkoutOn{day(2025, 3, 19)});
    EXPECT_EQ(app.workout_dialogs.new_workout.session_slot, model::SessionSlot::Any);
}

TEST_F(CalendarDialog, enterOnAWorkoutOpensItsEditDialogAndComesBack) {
    open(plan_to_shape());
    // The number is the index in the plan's workout list, as in CalendarEntryRef, not a position
    // in the day's agenda.
    app.update(msg::CalendarEditWorkout{1});
    EXPECT_EQ(app.dialog.modal, app::Modal::EditWorkout);
    ASSERT_TRUE(app.workout_dialogs.edit.workout);
    EXPECT_EQ(app.workout_dialogs.edit.workout->m_planned_date, day(2025, 3, 10));
    app.update(msg::CancelEditWorkout{});
    EXPECT_EQ(app.dialog.modal, app::Modal::Calendar);

    // Cancel was checked above; confirming must lead back to the calendar as well.
    app.update(msg::CalendarEditWorkout{1});
    app.update(msg::ConfirmEditWorkout{});
    EXPECT_EQ(app.dialog.modal, app::Modal::Calendar);
    // Closing the calendar itself must leave no dialog open, so the way back from the edit dialog
    // is used once.
    app.update(msg::CloseModal{});
    EXPECT_FALSE(app.dialog.modal);
}

TEST(CalendarDates, monthStepsStayInsideTheCalendar) {
    EXPECT_EQ(util::next_month_start(day(2024, 12, 31)), day(2025, 1, 1));
    EXPECT_EQ(util::previous_month_start(day(2025, 1, 15)), day(2024, 12, 1));
    // At either end the step stays put instead of leaving the range: the last month returns its
    // own first day, and the earliest date returns itself.
    EXPECT_EQ(util::next_month_start(util::max_date()), day(util::kMaxYear, 12, 1));
    EXPECT_EQ(util::previous_month_start(util::min_date()), util::min_date());
    // Century years are leap years only when divisible by 400, so 2100 has 28 days in February and
    // 2000 has 29.
    EXPECT_EQ(util::days_in_month(day(2100, 2, 3)), 28u);
    EXPECT_EQ(util::days_in_month(day(2000, 2, 3)), 29u);
}

}  // namespace

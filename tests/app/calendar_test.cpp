#include <gtest/gtest.h>

#include "app/calendar/calendar.h"
#include "app_fixture.h"

using app::DayShade;
using namespace testing_app;

namespace {

const util::Date kToday = util::make_date(2025, 3, 4);

util::Date day(int y, unsigned m, unsigned d) { return util::make_date(y, m, d); }

model::Workout dated(util::Date date, std::uint32_t block, model::SessionSlot slot = model::SessionSlot::Any) {
    model::Workout workout;
    workout.m_planned_date = date;
    workout.m_block_number = block;
    workout.m_session_slot = slot;
    return workout;
}

model::Competition competition(const std::string& name, util::Date date) {
    return model::Competition{
        .m_name = name, .m_date = date, .m_importance = model::CompetitionImportance::High, .m_disciplines = {}};
}

TEST(CalendarEntries, textsNameTheWorkoutItsSlotKindAndDateBlock) {
    model::Plan plan = small_plan();  // starts 2025-01-06; its one workout is undated
    model::Workout optional = dated(day(2025, 1, 20), 2, model::SessionSlot::Am);
    optional.m_type = model::WorkoutType::Bicycle;
    optional.m_goal = model::WorkoutGoal::Endurance;
    optional.m_kind = model::WorkoutKind::Optional;
    model::Activity ride;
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
    EXPECT_EQ(entries[1].detail, "AM / Period 1 / Block 2 / Optional / Date Block 3");
    EXPECT_EQ(entries[1].block_number, 2u);
    EXPECT_EQ(entries[1].compliance, (calculators::Compliance{calculators::ComplianceMark::Green, 101}));
    EXPECT_EQ(entries[2].title, "Competition: City 10K");
    EXPECT_EQ(entries[2].detail, "High / Run 10000 m / Swim");
    EXPECT_TRUE(entries[2].is_competition);
    EXPECT_FALSE(entries[2].block_number);
    EXPECT_EQ(entries[3].detail, "Mid");

    // A stored block length of 0 counts as one day per block.
    EXPECT_EQ(app::calendar_entries(plan, 0, kToday)[1].detail, "AM / Period 1 / Block 2 / Optional / Date Block 15");
}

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
                        (entry.is_competition ? "" : " " + std::string(model::display_text(entry.session_slot))));
    const std::vector<std::string> expected{
        "Workout: Run / Easy Any", "Competition: Aarau",      "Competition: Zurich",      "Workout: Run / Easy AM",
        "Workout: Run / Easy PM",  "Workout: Run / Easy Any", "Workout: Swim / Easy Any",
    };
    EXPECT_EQ(order, expected);
}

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
    plan.m_workouts.emplace_back(dated(day(2025, 3, 5), 5));
    plan.m_workouts.emplace_back(dated(day(2025, 3, 5), 3));
    plan.m_workouts.emplace_back(dated(day(2025, 3, 6), 0));
    plan.m_workouts.emplace_back(dated(day(2025, 3, 14), 2));
    plan.m_workouts.emplace_back(dated(day(2025, 4, 1), 2));
    plan.m_competitions = {competition("Race", day(2025, 3, 14)), competition("Solo", day(2025, 3, 20))};
    const auto entries = app::calendar_entries(plan, 7, kToday);

    const app::CalendarMonth grid = app::calendar_month(entries, day(2025, 3, 1), day(2025, 3, 6), day(2025, 3, 20));
    const auto on = [&grid](unsigned d) { return grid.days[d - 1]; };
    EXPECT_EQ(on(3).shade, DayShade::BlockTint);
    EXPECT_EQ(on(4).tint_row, on(3).tint_row);  // blocks 1 and 9 share a tint
    EXPECT_EQ(on(5).tint_row, app::block_tint_row(3));
    EXPECT_EQ(on(5).label, "5 (2)");
    EXPECT_EQ(on(6).shade, DayShade::Selected);
    EXPECT_EQ(on(14).first_title, "Competition: Race");
    EXPECT_EQ(on(14).shade, DayShade::BlockTint);
    EXPECT_EQ(on(20).shade, DayShade::Weak);
    EXPECT_TRUE(on(20).is_today);
    EXPECT_FALSE(on(19).is_today);
    EXPECT_EQ(on(21).label, "21");
    EXPECT_EQ(on(21).first_title, "");
    EXPECT_EQ(on(21).shade, DayShade::None);
    EXPECT_EQ(on(31).label, "31");  // April's workout stays out

    EXPECT_EQ(app::block_tint_row(0), app::block_tint_row(1));
    EXPECT_EQ(app::block_tint_row(8), 7u);
    EXPECT_NE(app::block_tint_row(2), app::block_tint_row(1));
    EXPECT_EQ(app::entries_on(entries, day(2025, 3, 14)).size(), 2u);
    EXPECT_TRUE(app::entries_on(entries, day(2025, 3, 15)).empty());
}

class CalendarDialog : public ::testing::Test {
protected:
    FakePlatform fake;  // today is 2025-03-04
    app::App app = started_app(fake.make());

    void open(model::Plan plan) {
        app.set_loaded_plan(std::move(plan), "plan.json");
        app.update(msg::OpenCalendarDialog{});
    }
    util::Date shown() const { return app.calendar.shown_month; }
    std::optional<util::Date> selected() const { return app.calendar.selected_day; }
};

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
    app.calendar = {};
    app.update(msg::OpenCalendarDialog{});
    EXPECT_EQ(selected(), day(2025, 3, 4));
    EXPECT_TRUE(app.calendar_entries().empty());
}

TEST_F(CalendarDialog, steppingMonthsCrossesYearsAndSelectsTheFirstEntry) {
    model::Plan plan = small_plan();
    plan.m_workouts.emplace_back(dated(day(2025, 1, 9), 1));
    plan.m_workouts.emplace_back(dated(day(2024, 12, 30), 1));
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

    app.update(msg::CalendarDaySelected{day(2023, 7, 19)});
    EXPECT_EQ(shown(), day(2023, 7, 1));
    EXPECT_EQ(selected(), day(2023, 7, 19));
    EXPECT_EQ(app.calendar_agenda_day(), day(2023, 7, 19));
    EXPECT_TRUE(app.history.undo.empty());
    EXPECT_FALSE(app.has_unsaved_changes());
}

TEST(CalendarDates, monthStepsStayInsideTheCalendar) {
    EXPECT_EQ(util::next_month_start(day(2024, 12, 31)), day(2025, 1, 1));
    EXPECT_EQ(util::previous_month_start(day(2025, 1, 15)), day(2024, 12, 1));
    EXPECT_EQ(util::next_month_start(util::max_date()), day(util::kMaxYear, 12, 1));
    EXPECT_EQ(util::previous_month_start(util::min_date()), util::min_date());
    EXPECT_EQ(util::days_in_month(day(2100, 2, 3)), 28u);
    EXPECT_EQ(util::days_in_month(day(2000, 2, 3)), 29u);
}

}  // namespace

/*
 * Checks how a plan's workouts are summed into weekly distance and hours per sport, and the texts
 * made from those sums. Sessions built from fixtures go into a plan, weekly_volumes groups them
 * into weeks counted from the plan's start, and week_text writes a week using the plan-wide list
 * of sports. The last test covers the text for a single day's progress figures.
 */
#include "calculators/weekly_volume.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "calculators/progress_text.h"
#include "plan_fixtures.h"

namespace {

using fixtures::day;
using model::WorkoutType;

model::Workout session(WorkoutType type, std::optional<util::Date> date, model::Activity activity) {
    return fixtures::dated(fixtures::with_activities(fixtures::workout(1, 1, type), {activity}), date);
}

// The sport's enum value is the index into by_sport. The reference points into the week, so the
// week must outlive it.
const calculators::Volume& of(const calculators::WeekVolume& week, WorkoutType sport) {
    return week.by_sport[static_cast<std::size_t>(sport)];
}

TEST(WeeklyVolumes, sumsEachSportPerWeekOfSevenFromThePlansStart) {
    // Ten days from a Wednesday: one full week, then three days.
    const auto start = day(2025, 1, 8);
    // The 60 and 50 minutes cover the whole activity, while distance is per repetition. Two such
    // runs in the first week give 2 x 2 x 5 = 20 km and 2 h planned, and 16 km and 100 minutes
    // done.
    const auto run = fixtures::done(fixtures::planned(2, 5000, 60), 2, 4000, 50);
    // Time from the pace when none is recorded: 10 km at 6:00 /km is one hour.
    auto ride = fixtures::planned(1, 10000, 0);
    ride.m_target_pace = util::Duration::from_minutes(6);
    const auto plan = fixtures::plan(
        {session(WorkoutType::Run, start, run), session(WorkoutType::Run, day(2025, 1, 14), run),
         session(WorkoutType::Bicycle, day(2025, 1, 15), ride), session(WorkoutType::Swim, std::nullopt, run),
         session(WorkoutType::Swim, day(2025, 1, 18), run), session(WorkoutType::Strength, day(2025, 1, 10), {})},
        start, day(2025, 1, 17));

    const auto volumes = calculators::weekly_volumes(plan);
    ASSERT_EQ(volumes.weeks.size(), 2u);
    EXPECT_EQ(volumes.weeks[1].start, day(2025, 1, 15));
    // Undated, outside and empty workouts leave their sport out.
    EXPECT_EQ(volumes.sports, (std::vector{WorkoutType::Run, WorkoutType::Bicycle}));
    const auto& runs = of(volumes.weeks[0], WorkoutType::Run);
    EXPECT_EQ(runs.planned_km, 20);
    EXPECT_EQ(runs.completed_km, 16);
    EXPECT_NEAR(runs.planned_hours, 2, 1e-12);
    EXPECT_NEAR(runs.completed_hours, 100.0 / 60, 1e-12);
    EXPECT_EQ(of(volumes.weeks[1], WorkoutType::Bicycle), (calculators::Volume{10, 0, 1, 0}));
    EXPECT_EQ(calculators::week_text(volumes.weeks[0], volumes.sports),
              "Week of 2025-01-08: Run 16.0 of 20.0 km, 1:40 of 2:00 h");
    // Run is in the list of sports but has no volume this week, so the text leaves it out.
    EXPECT_EQ(calculators::week_text(volumes.weeks[1], volumes.sports),
              "Week of 2025-01-15: Bicycle 0.0 of 10.0 km, 0:00 of 1:00 h");
    EXPECT_EQ(calculators::week_text({start, {}}, volumes.sports), "Week of 2025-01-08: nothing planned or done");

    auto reversed = plan;
    // One day before the start, so the plan spans no days and has no weeks.
    reversed.m_end = day(2025, 1, 7);
    EXPECT_TRUE(calculators::weekly_volumes(reversed).weeks.empty());
}

TEST(WeeklyVolumes, staysFiniteAtTheLimitsOfEveryField) {
    model::Activity extreme;
    extreme.m_num_reps = extreme.m_num_reps_completed = std::numeric_limits<std::uint32_t>::max();
    extreme.m_distance = extreme.m_distance_covered = std::numeric_limits<std::uint64_t>::max();
    extreme.m_target_pace = extreme.m_pace_achieved = util::Duration::max();
    const auto start = day(2025, 1, 6);
    const auto plan = fixtures::plan(
        {session(WorkoutType::Run, start, extreme), session(WorkoutType::Run, start, extreme)}, start, start);
    const auto volumes = calculators::weekly_volumes(plan);
    const auto& v = of(volumes.weeks.at(0), WorkoutType::Run);
    // A 64-bit integer ends near 1.8e19, so a figure above 1e20 shows that the products did not
    // wrap around.
    for (const double figure : {v.planned_km, v.completed_km, v.planned_hours, v.completed_hours})
        EXPECT_TRUE(std::isfinite(figure) && figure > 1e20) << figure;
}

TEST(ProgressText, spellsOutOneDaysFigures) {
    // The values follow the order date, load, fitness, fatigue, form, and the text rounds them:
    // 79.6 becomes 80 and -8.4 becomes -8.
    calculators::DayFigures d{day(2025, 3, 3), 79.6, 41.5, 50.2, -8.4};
    EXPECT_EQ(calculators::day_text(d), "2025-03-03: load 80, fitness 42, fatigue 50, form -8");
}

}  // namespace

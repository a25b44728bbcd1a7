/*
 * Checks how workouts are scored against their plan and how those scores add up over a plan's
 * days. Small builders make dated workouts from single activities, and tables of cases run them
 * through the compliance, threshold pace and load functions. The plan tests then pass whole plans
 * to plan_progress, which returns loads, compliance, a daily series and race-day forms together.
 * The daily figures are recomputed in the test day by day, since each day builds on the one
 * before.
 */
#include "calculators/progress.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "calculators/progress_text.h"
#include "calculators/vdot.h"
#include "plan_fixtures.h"

namespace {

using calculators::ComplianceMark;
using calculators::ThresholdSource;
using fixtures::day;
using util::Duration;

// Passed in as today, so that past, current and future days in these tests do not depend on the
// clock.
const util::Date kToday = day(2025, 2, 10);

// Leaving out the date puts the workout on kToday, while std::nullopt makes it undated, which the
// compliance and daily series tests treat as a separate case.
model::Workout one_activity(model::Activity activity, std::optional<util::Date> date = kToday) {
    return fixtures::dated(fixtures::with_activities(fixtures::workout(1, 1), {activity}), date);
}

struct ComplianceCase {
    const char* what;
    model::Workout workout;
    ComplianceMark mark;
    std::optional<std::int64_t> percent;
};

// The band follows the exact ratio, while the reported percentage is rounded. 7999 of 10000 m is
// 79.99 %, which reads 80 but is Yellow, and 12001 m is 120.01 %, which reads 120 but is Yellow
// too. A mark therefore cannot be worked out from the percentage.
TEST(WorkoutCompliance, marksEachBandUpToAndIncludingItsEdges) {
    // Distance basis: 10 km planned, in one repetition.
    const auto run = [](std::uint64_t done_metres, std::optional<util::Date> date = kToday) {
        return one_activity(fixtures::done(fixtures::planned(1, 10000, 0), 1, done_metres, 0), date);
    };
    const auto yesterday = day(2025, 2, 9);
    const ComplianceCase cases[] = {
        {"80 % is green", run(8000), ComplianceMark::Green, 80},
        {"just under 80 % is yellow", run(7999), ComplianceMark::Yellow, 80},
        {"120 % is green", run(12000), ComplianceMark::Green, 120},
        {"just over 120 % is yellow", run(12001), ComplianceMark::Yellow, 120},
        {"50 % is yellow", run(5000), ComplianceMark::Yellow, 50},
        {"just under 50 % is red", run(4999), ComplianceMark::Red, 50},
        {"150 % is yellow", run(15000), ComplianceMark::Yellow, 150},
        {"just over 150 % is red", run(15001), ComplianceMark::Red, 150},
        {"half a percent rounds up", run(50), ComplianceMark::Red, 1},
        {"nothing done on a past day is missed", run(0, yesterday), ComplianceMark::Missed, 0},
        {"nothing done today is still planned", run(0), ComplianceMark::Planned, std::nullopt},
        {"undated is none", run(10000, std::nullopt), ComplianceMark::None, std::nullopt},
        {"nothing planned but done is unplanned", one_activity(fixtures::done({}, 1, 3000, 0)),
         ComplianceMark::Unplanned, std::nullopt},
        {"nothing planned nor done is none", one_activity({}, yesterday), ComplianceMark::None, std::nullopt},
        // Time wins over distance once any is planned: 48 of 60 minutes,
        // though the distance alone would be red.
        {"time basis", one_activity(fixtures::done(fixtures::planned(1, 10000, 60), 1, 1000, 48)),
         ComplianceMark::Green, 80},
        {"time basis, nothing done in time",
         one_activity(fixtures::done(fixtures::planned(1, 10000, 60), 1, 10000, 0), yesterday), ComplianceMark::Missed,
         0},
    };
    for (const auto& c : cases) {
        const auto compliance = calculators::workout_compliance(c.workout, kToday);
        EXPECT_EQ(compliance.mark, c.mark) << c.what;
        EXPECT_EQ(compliance.percent, c.percent) << c.what;
    }
}

struct ThresholdCase {
    const char* what;
    model::User user;
    calculators::ThresholdPace expected;
};

model::User with_bests(Duration five_k, Duration ten_k, Duration lactate = {}) {
    model::User user;
    user.m_pb_5km = five_k;
    user.m_pb_10km = ten_k;
    user.m_lactate_3mmol = lactate;
    return user;
}

// The threshold pace the VDOT tab shows for a race result.
Duration vdot_tab_threshold(calculators::VdotDistance distance, const char* time) {
    // Dereferences the outcome, its result and the paces without a check, so the time passed in
    // must give a VDOT the calculator accepts, as 20:00 over 5 km does. The metres text is empty
    // because the distances used here are named ones.
    return (*calculators::vdot_outcome_from_race_result(distance, "", time))->paces->threshold;
}

TEST(ThresholdPace, takesTheBestPersonalBestThenTheLactatePaceThenNone) {
    const Duration minutes_20 = Duration::from_minutes(20);
    const Duration lactate = Duration::from_seconds(4 * 60 + 30);
    model::User only_one_km;
    only_one_km.m_pb_1km = Duration::from_minutes(3);
    // Both figures are set, yet neither may yield a pace: the 1 km best is no source, and half a
    // second per km is too short to count.
    only_one_km.m_lactate_3mmol = Duration::from_seconds_f64(0.5);
    const ThresholdCase cases[] = {
        {"the faster of two bests",
         with_bests(minutes_20, Duration::from_minutes(50), lactate),
         {ThresholdSource::PersonalBest, vdot_tab_threshold(calculators::VdotDistance::K5, "20:00")}},
        {"a 10 km best beating the 5 km one",
         with_bests(Duration::from_minutes(30), Duration::from_minutes(40)),
         {ThresholdSource::PersonalBest, vdot_tab_threshold(calculators::VdotDistance::K10, "40:00")}},
        {"a best beyond VDOT 100 is ignored",
         with_bests(Duration::from_minutes(5), {}, lactate),
         {ThresholdSource::Lactate3Mmol, lactate}},
        {"the 1 km best and a lactate pace under a second do not count", only_one_km, {}},
        {"an empty profile", model::User{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(calculators::threshold_pace(c.user), c.expected) << c.what;
    EXPECT_EQ(calculators::threshold_text(calculators::threshold_pace(with_bests({}, {}, lactate))),
              "Threshold pace 04:30 /km from your 3 mmol lactate pace");
}

struct LoadCase {
    const char* what;
    model::WorkoutType type;
    model::Activity activity;
    std::optional<Duration> threshold;
    calculators::TrainingLoad expected;
};

// Zero repetitions and distance leave the minutes as the source of planned time. With a pace of 0
// the intensity decides the load.
model::Activity at(model::ActivityIntensity intensity, std::int64_t minutes, std::int64_t pace_seconds = 0) {
    model::Activity a = fixtures::planned(0, 0, minutes);
    a.m_intensity = intensity;
    a.m_target_pace = Duration::from_seconds(pace_seconds);
    return a;
}

// Load is hours times the squared intensity factor times 100: an easy hour gives 0.75² x 100 =
// 56.25, an hour at Max 1.1² x 100 = 121. For a run with a pace and a known threshold, the factor
// is threshold over pace instead: 240 s / 300 s = 0.8, so the hour scores 64 although its
// intensity is Max.
TEST(TrainingLoad, scoresHoursTimesTheSquaredIntensityFactor) {
    using model::ActivityIntensity;
    using model::WorkoutType;
    const Duration four_minutes = Duration::from_minutes(4);
    // No planned time: 2 × 5 km at 5:00 /km is 50 minutes; 3 × 4 km done at
    // 4:00 /km is 48 minutes.
    model::Activity from_paces = fixtures::planned(2, 5000, 0);
    // Planned and completed loads use their own paces. The 50 planned minutes have factor 0.8 and
    // score about 53.3; the 48 minutes done at threshold pace have factor 1 and score 80.
    from_paces.m_target_pace = Duration::from_minutes(5);
    from_paces.m_num_reps_completed = 3;
    from_paces.m_distance_covered = 4000;
    from_paces.m_pace_achieved = four_minutes;
    const LoadCase cases[] = {
        {"an hour easy", WorkoutType::Run, at(ActivityIntensity::Easy, 60), std::nullopt, {56.25, 0}},
        {"an hour at threshold", WorkoutType::Run, at(ActivityIntensity::Threshold, 60), std::nullopt, {100, 0}},
        {"an hour at max", WorkoutType::Bicycle, at(ActivityIntensity::Max, 60), std::nullopt, {121, 0}},
        {"a run's pace against the threshold",
         WorkoutType::Run,
         at(ActivityIntensity::Max, 60, 5 * 60),
         four_minutes,
         {64, 0}},
        {"a ride keeps its intensity",
         WorkoutType::Bicycle,
         at(ActivityIntensity::Easy, 60, 5 * 60),
         four_minutes,
         {56.25, 0}},
        {"times from paces", WorkoutType::Run, from_paces, four_minutes, {50.0 / 60 * 0.64 * 100, 80}},
        {"a negative time is no load", WorkoutType::Run, at(ActivityIntensity::Max, -60), std::nullopt, {0, 0}},
    };
    for (const auto& c : cases) {
        const auto load = calculators::activity_load(c.activity, c.type, c.threshold);
        EXPECT_NEAR(load.planned, c.expected.planned, 1e-9) << c.what;
        EXPECT_NEAR(load.completed, c.expected.completed, 1e-9) << c.what;
    }
}

TEST(PlanProgress, staysFiniteAtTheLimitsOfEveryField) {
    model::Activity extreme;
    extreme.m_num_reps = std::numeric_limits<std::uint32_t>::max();
    extreme.m_num_reps_completed = std::numeric_limits<std::uint32_t>::max();
    extreme.m_distance = std::numeric_limits<std::uint64_t>::max();
    extreme.m_distance_covered = std::numeric_limits<std::uint64_t>::max();
    extreme.m_target_pace = Duration::max();
    extreme.m_pace_achieved = *Duration::from_parts(0, 1);
    model::User user;
    user.m_lactate_3mmol = Duration::max();
    // The planned distance is tiny next to what was done.
    model::Activity tiny = fixtures::planned(1, 1, 0);
    const auto plan = fixtures::plan({one_activity(extreme), one_activity(extreme), one_activity(tiny),
                                      one_activity(fixtures::done(tiny, 1, extreme.m_distance_covered, 0))},
                                     kToday, kToday);

    const auto progress = calculators::plan_progress(plan, user, kToday);
    for (const auto& load : progress.loads) {
        EXPECT_TRUE(std::isfinite(load.planned) && load.planned >= 0);
        EXPECT_TRUE(std::isfinite(load.completed) && load.completed >= 0);
    }
    // Shows that the load really is huge, so the finite checks above are not met by a figure that
    // was simply dropped.
    EXPECT_GT(progress.loads[0].completed, 1e40);
    for (const auto& d : progress.days)
        EXPECT_TRUE(std::isfinite(d.load) && std::isfinite(d.fitness) && std::isfinite(d.fatigue) &&
                    std::isfinite(d.form));
    EXPECT_EQ(progress.compliance[0].mark, ComplianceMark::Green);
    // About 1.8e19 m done against 1 m planned is some 1.8e21 %, more than a 64-bit integer holds,
    // so the percentage stops at the maximum.
    EXPECT_EQ(progress.compliance[3].percent, std::numeric_limits<std::int64_t>::max());
}

TEST(PlanProgress, buildsTheDailySeriesFromWhatHappenedThenWhatIsPlanned) {
    // At Threshold intensity an hour scores 100, so 30 minutes give a load of 50 and 90 minutes
    // give 150.
    const auto threshold_hour = [](std::int64_t planned_minutes, std::int64_t done_minutes) {
        auto a = fixtures::done(fixtures::planned(1, 0, planned_minutes), 0, 0, done_minutes);
        a.m_intensity = model::ActivityIntensity::Threshold;
        return a;
    };
    const auto first = day(2025, 2, 8);
    const auto last = day(2025, 2, 11);
    // First day passed with nothing done: it counts 0, not the planned 60.
    // Today counts the plan until something is done; tomorrow the plan.
    auto plan = fixtures::plan(
        {one_activity(threshold_hour(60, 0), first), one_activity(threshold_hour(120, 0), day(2025, 2, 9)),
         one_activity(threshold_hour(60, 30), day(2025, 2, 9)), one_activity(threshold_hour(30, 0), kToday),
         one_activity(threshold_hour(90, 0), last), one_activity(threshold_hour(60, 60), day(2025, 2, 7)),
         one_activity(threshold_hour(60, 60), day(2025, 2, 12)), one_activity(threshold_hour(60, 60), std::nullopt)},
        first, last);
    // The second race falls a day after the plan ends, where the series has no form to report.
    plan.m_competitions = {fixtures::competition("Inside", kToday), fixtures::competition("Outside", day(2025, 2, 12))};

    const auto progress = calculators::plan_progress(plan, model::User{}, kToday);
    ASSERT_EQ(progress.days.size(), 4u);
    // The second day counts its 30 minutes done and drops the 120 planned in its other workout.
    // Today takes its 30 planned minutes and the last day its 90. The workouts on 7 and 12
    // February and the undated one add nothing.
    const double loads[] = {0, 50, 50, 150};
    double fitness = 0;
    double fatigue = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& d = progress.days[i];
        EXPECT_EQ(d.date, day(2025, 2, 8 + static_cast<unsigned>(i)));
        EXPECT_NEAR(d.load, loads[i], 1e-9) << i;
        // Form is what the day before left, so it must be checked before fitness and fatigue take
        // in this day's load. After the second day's load of 50, fitness is 50 / 42 = 1.19 and
        // fatigue 50 / 7 = 7.14, which makes the third day's form -5.95.
        EXPECT_NEAR(d.form, fitness - fatigue, 1e-9) << i;
        fitness += (loads[i] - fitness) / 42;
        fatigue += (loads[i] - fatigue) / 7;
        EXPECT_NEAR(d.fitness, fitness, 1e-9) << i;
        EXPECT_NEAR(d.fatigue, fatigue, 1e-9) << i;
    }
    EXPECT_EQ(progress.days[0].form, 0);
    ASSERT_EQ(progress.race_day_forms.size(), 2u);
    // The forms match the plan's competitions by position, and kToday is the third day of the
    // series.
    EXPECT_EQ(progress.race_day_forms[0], progress.days[2].form);
    EXPECT_LT(progress.days[2].form, 0);
    EXPECT_EQ(progress.race_day_forms[1], std::nullopt);

    // An end before the start gives an empty series.
    plan.m_end = day(2025, 2, 7);
    EXPECT_TRUE(calculators::plan_progress(plan, model::User{}, kToday).days.empty());
}

TEST(ProgressText, writesWholeNumbersWithTheirSign) {
    EXPECT_EQ(calculators::signed_whole_text(6.5), "+7");
    EXPECT_EQ(calculators::signed_whole_text(-11.6), "-12");
    // The sign follows the rounded value, so a small negative number becomes a plain 0 without a
    // minus.
    EXPECT_EQ(calculators::signed_whole_text(-0.4), "0");
    calculators::DayFigures today;
    today.fitness = 41.5;
    today.fatigue = 50.2;
    today.form = -8.7;
    EXPECT_EQ(calculators::today_text(today), "Today: fitness 42, fatigue 50, form -9");
    EXPECT_EQ(calculators::race_day_text(7.2), "Form on race day: +7");
    EXPECT_EQ(calculators::minutes_seconds_text(Duration::from_minutes(75)), "75:00");
}

}  // namespace

#include "calculators/plan_validation.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "plan_fixtures.h"

namespace calculators {
namespace {

using fixtures::dated;
using fixtures::day;
using fixtures::with_activities;
using fixtures::workout;
using model::ActivityIntensity;
using model::ActivityPart;
using model::BlockStatus;
using model::ValidationSettings;
using model::WorkoutType;
using util::Duration;

constexpr std::uint64_t kMaxU64 = std::numeric_limits<std::uint64_t>::max();

model::Settings all_rules_off() {
    model::Settings settings;
    ValidationSettings& v = settings.m_validation;
    v.m_block_count_per_period.m_enabled = false;
    v.m_block_volume_increments.m_enabled = false;
    v.m_longest_run_share.m_enabled = false;
    v.m_short_repeated_run_cap.m_enabled = false;
    v.m_threshold_run_share.m_enabled = false;
    v.m_max_intensity_run_share.m_enabled = false;
    v.m_deload_block_per_period.m_enabled = false;
    v.m_taper_before_competition.m_enabled = false;
    v.m_taper_after_competition.m_enabled = false;
    v.m_workout_date_within_block.m_enabled = false;
    v.m_planned_activity_time_consistency.m_enabled = false;
    v.m_completed_activity_time_consistency.m_enabled = false;
    return settings;
}

// The one line of a report in which only `member` is switched on.
template <class Rule>
PlanValidationCheck only(const model::Plan& plan, Rule ValidationSettings::*member, Rule rule = Rule{},
                         std::uint32_t days_in_block = 7) {
    model::Settings settings = all_rules_off();
    settings.days_in_block = days_in_block;
    rule.m_enabled = true;
    settings.m_validation.*member = rule;
    const auto checks = build_plan_validation_checks(&plan, settings);
    EXPECT_EQ(checks.size(), 1u);
    return checks.empty() ? PlanValidationCheck{} : checks.front();
}

// One activity of `reps` × `distance` m; pace and duration in seconds.
model::Activity activity(std::uint32_t reps, std::uint64_t distance,
                         ActivityIntensity intensity = ActivityIntensity::Easy,
                         ActivityPart part = ActivityPart::Main) {
    model::Activity a;
    a.m_num_reps = reps;
    a.m_distance = distance;
    a.m_intensity = intensity;
    a.m_part = part;
    return a;
}

model::Activity timed(model::Activity a, std::int64_t duration_seconds, std::int64_t pace_seconds) {
    a.m_duration = Duration::from_seconds(duration_seconds);
    a.m_target_pace = Duration::from_seconds(pace_seconds);
    return a;
}

model::Activity completed(model::Activity a, std::uint32_t reps, std::uint64_t distance, std::int64_t time_seconds,
                          std::int64_t pace_seconds) {
    a.m_num_reps_completed = reps;
    a.m_distance_covered = distance;
    a.m_time_needed = Duration::from_seconds(time_seconds);
    a.m_pace_achieved = Duration::from_seconds(pace_seconds);
    return a;
}

model::Workout run(std::uint32_t period, std::uint32_t block, std::vector<model::Activity> activities) {
    return with_activities(workout(period, block), std::move(activities));
}

std::vector<std::string> titles(const std::vector<PlanValidationCheck>& checks) {
    std::vector<std::string> result;
    for (const auto& check : checks) result.push_back(check.title);
    return result;
}

std::vector<std::string> details(const std::vector<PlanValidationCheck>& checks) {
    std::vector<std::string> result;
    for (const auto& check : checks) result.push_back(check.detail);
    return result;
}

const std::vector<std::string> kDefaultTitles{
    "Each period contains between 4 and 12 blocks",
    "Block volume does not increase by more than 10% within a period",
    "No run exceeds 35% of its block's total run distance (blocks with 4+ runs)",
    "Repeated runs under 500m do not exceed 10 reps",
    "Threshold distance does not exceed 25% of a block's run distance (blocks with 2+ runs)",
    "Max-intensity distance does not exceed 10% of a block's run distance (blocks with 2+ runs)",
    "Each period contains at least one deload block",
    "The block preceding a competition is a taper block",
    "The block following a competition is a taper block",
    "Workout dates fall within their block's span",
    "Planned activity duration matches reps x distance x pace",
    "Completed activity duration matches reps x distance x pace",
};

TEST(build_plan_validation_checks, without_a_plan_every_rule_fails_in_report_order) {
    const auto checks = build_plan_validation_checks(nullptr, model::Settings{});
    EXPECT_EQ(titles(checks), kDefaultTitles);
    for (const auto& check : checks) {
        EXPECT_FALSE(check.passed) << check.title;
        EXPECT_EQ(check.detail, "No current plan loaded.");
    }
}

TEST(build_plan_validation_checks, rules_switched_off_leave_no_line) {
    const model::Plan plan = fixtures::plan({workout(1, 1)});
    EXPECT_TRUE(build_plan_validation_checks(nullptr, all_rules_off()).empty());
    EXPECT_TRUE(build_plan_validation_checks(&plan, all_rules_off()).empty());

    model::Settings two = all_rules_off();
    two.m_validation.m_completed_activity_time_consistency.m_enabled = true;
    two.m_validation.m_block_count_per_period.m_enabled = true;
    EXPECT_EQ(titles(build_plan_validation_checks(&plan, two)),
              (std::vector<std::string>{kDefaultTitles[0], kDefaultTitles[11]}));
}

TEST(build_plan_validation_checks, titles_carry_the_rule_thresholds) {
    model::Settings settings;
    ValidationSettings& v = settings.m_validation;
    v.m_block_count_per_period = {true, 2, 3};
    v.m_block_volume_increments.m_threshold_percent = 7;
    v.m_longest_run_share = {true, 5, 29};
    v.m_short_repeated_run_cap = {true, 300, 8};
    v.m_threshold_run_share = {true, 3, 33};
    v.m_max_intensity_run_share = {true, 1, 0};
    const auto checks = build_plan_validation_checks(nullptr, settings);
    ASSERT_EQ(checks.size(), 12u);
    EXPECT_EQ(checks[0].title, "Each period contains between 2 and 3 blocks");
    EXPECT_EQ(checks[1].title, "Block volume does not increase by more than 7% within a period");
    EXPECT_EQ(checks[2].title, "No run exceeds 29% of its block's total run distance (blocks with 5+ runs)");
    EXPECT_EQ(checks[3].title, "Repeated runs under 300m do not exceed 8 reps");
    EXPECT_EQ(checks[4].title,
              "Threshold distance does not exceed 33% of a block's run distance (blocks with 3+ runs)");
    EXPECT_EQ(checks[5].title,
              "Max-intensity distance does not exceed 0% of a block's run distance (blocks with 1+ runs)");
}

TEST(build_plan_validation_checks, a_plan_without_workouts_says_what_cannot_be_validated) {
    model::Plan plan = fixtures::plan({});
    plan.m_competitions.push_back(fixtures::competition("Race", day(2025, 1, 10)));
    const auto checks = build_plan_validation_checks(&plan, model::Settings{});
    EXPECT_EQ(details(checks), (std::vector<std::string>{
                                   "The plan has no workouts, so periods cannot be validated.",
                                   "The plan has no workouts, so block volumes cannot be validated.",
                                   "The plan has no workouts, so run distribution cannot be validated.",
                                   "The plan has no workouts, so repeated short runs cannot be validated.",
                                   "The plan has no workouts, so run intensity cannot be validated.",
                                   "The plan has no workouts, so run intensity cannot be validated.",
                                   "The plan has no workouts, so periods cannot be validated.",
                                   "The plan has no workouts, so competition blocks cannot be validated.",
                                   "The plan has no workouts, so competition blocks cannot be validated.",
                                   "The plan has no workouts, so workout dates cannot be validated.",
                                   "The plan has no workouts, so activity durations cannot be validated.",
                                   "The plan has no workouts, so activity durations cannot be validated.",
                               }));
    for (const auto& check : checks) EXPECT_FALSE(check.passed) << check.title;
}

// Four weeks in one period: even volumes, a taper on each side of the race,
// a deload week, and durations that add up.
model::Plan plan_keeping_every_rule() {
    const auto week = [](std::uint32_t block, util::Date monday) {
        const util::Date thursday = util::add_days(monday, 3).value();
        return std::vector<model::Workout>{
            dated(run(1, block,
                      {completed(timed(activity(1, 2000, ActivityIntensity::Easy, ActivityPart::Warmup), 600, 300), 1,
                                 2000, 590, 295),
                       timed(activity(1, 1000, ActivityIntensity::Threshold), 240, 240),
                       timed(activity(1, 1000, ActivityIntensity::Easy, ActivityPart::Cooldown), 300, 300)}),
                  monday),
            // Max intensity at exactly 10 % of the block's running passes.
            dated(run(1, block,
                      {timed(activity(1, 5000), 1500, 300), timed(activity(5, 200, ActivityIntensity::Max), 210, 210)}),
                  thursday),
        };
    };
    std::vector<model::Workout> workouts;
    for (std::uint32_t block = 1; block <= 4; ++block)
        for (auto& w : week(block, util::add_days(day(2025, 1, 6), 7 * (block - 1)).value())) workouts.push_back(w);
    model::Plan plan = fixtures::plan(workouts, day(2025, 1, 6), day(2025, 2, 2));
    plan.m_competitions.push_back(fixtures::competition("City 10K", day(2025, 1, 15)));
    plan.set_block_status(1, 1, BlockStatus::Taper);
    plan.set_block_status(1, 3, BlockStatus::Taper);
    plan.set_block_status(1, 4, BlockStatus::Deload);
    return plan;
}

TEST(build_plan_validation_checks, a_plan_keeping_every_rule_passes_all_twelve) {
    const model::Plan plan = plan_keeping_every_rule();
    const auto checks = build_plan_validation_checks(&plan, model::Settings{});
    EXPECT_EQ(titles(checks), kDefaultTitles);
    EXPECT_EQ(details(checks),
              (std::vector<std::string>{
                  "All 1 period(s) are within the allowed block range.",
                  "All periods keep block-to-block volume increases within range.",
                  "All qualifying blocks (4+ runs) keep their longest run within 35% of block run distance.",
                  "No repeated short runs exceed the rep cap.",
                  "All qualifying blocks (2+ runs) keep threshold distance within 25% of block run distance.",
                  "All qualifying blocks (2+ runs) keep max-intensity distance within 10% of block run distance.",
                  "All periods contain at least one deload block.",
                  "Every competition is preceded by a taper block.",
                  "Every competition is followed by a taper block.",
                  "Every workout's date falls within its own block's span.",
                  "Every planned activity's duration matches its reps, distance, and pace.",
                  "Every completed activity's duration matches its reps, distance, and pace.",
              }));
    for (const auto& check : checks) EXPECT_TRUE(check.passed) << check.title;
}

// Three weeks that break every rule once.
model::Plan plan_breaking_every_rule() {
    model::Plan plan = fixtures::plan(
        {
            run(1, 1, {activity(1, 10000)}),
            run(1, 1, {activity(1, 10000, ActivityIntensity::Max)}),
            run(1, 1, {activity(1, 10000)}),
            // Longest run, all threshold, dated in the second week, a minute off.
            dated(run(1, 1, {timed(activity(1, 20000, ActivityIntensity::Threshold), 6001, 300)}), day(2025, 1, 13)),
            run(1, 2, {completed(activity(12, 400), 12, 400, 420, 90)}),
            // Strength distance counts toward the volume: 4800 m to 60000 m.
            with_activities(workout(1, 3, WorkoutType::Strength), {activity(1, 60000)}),
        },
        day(2025, 1, 6), day(2025, 1, 26));
    plan.m_competitions.push_back(fixtures::competition("City 10K", day(2025, 1, 15)));
    return plan;
}

TEST(build_plan_validation_checks, a_plan_breaking_every_rule_fails_all_twelve) {
    const model::Plan plan = plan_breaking_every_rule();
    const auto checks = build_plan_validation_checks(&plan, model::Settings{});
    EXPECT_EQ(details(checks),
              (std::vector<std::string>{
                  "Expected 4-12 blocks per period. Period 1 has 3 block(s).",
                  "Volume increases exceed 10% in: Period 1.",
                  "Longest run exceeds 35% of block run distance in: Period 1 Block 1.",
                  "Repeated short runs exceed 10 reps in: Period 1 Block 2: 400m x 12 reps.",
                  "Threshold distance exceeds 25% of block run distance in: Period 1 Block 1.",
                  "Max-intensity distance exceeds 10% of block run distance in: Period 1 Block 1.",
                  "No deload block found in: Period 1.",
                  "Missing taper block before competition in: City 10K (Period 1 Block 1 is not a taper block).",
                  "Missing taper block after competition in: City 10K (Period 1 Block 3 is not a taper block).",
                  "Workout dates outside their block's span: Period 1 Block 1 Run workout on 2025-01-13 (block "
                  "spans 2025-01-06 to 2025-01-12).",
                  "Planned duration mismatches: Period 1 Block 1 Run workout 2025-01-13 Main: planned 01:40:01 but 1 "
                  "reps x 20000m @ 05:00 implies 01:40:00.",
                  "Completed duration mismatches: Period 1 Block 2 Run workout unscheduled Main: completed 07:00 but "
                  "12 reps x 400m @ 01:30 implies 07:12.",
              }));
    for (const auto& check : checks) EXPECT_FALSE(check.passed) << check.title;
}

// A plan with the given number of blocks in each period, one run per block.
model::Plan plan_with_blocks(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> periods) {
    std::vector<model::Workout> workouts;
    for (const auto& [period, blocks] : periods)
        for (std::uint32_t block = 1; block <= blocks; ++block) workouts.push_back(workout(period, block));
    return fixtures::plan(workouts);
}

TEST(block_count_per_period, both_bounds_are_allowed_values) {
    const model::BlockCountPerPeriodConfig rule{true, 4, 12};
    struct Case {
        std::uint32_t blocks;
        bool passes;
    };
    for (const Case c : {Case{3, false}, Case{4, true}, Case{12, true}, Case{13, false}}) {
        const auto check = only(plan_with_blocks({{1, c.blocks}}), &ValidationSettings::m_block_count_per_period, rule);
        EXPECT_EQ(check.passed, c.passes) << c.blocks;
    }
    const auto check =
        only(plan_with_blocks({{2, 13}, {1, 3}, {3, 5}}), &ValidationSettings::m_block_count_per_period, rule);
    EXPECT_EQ(check.detail, "Expected 4-12 blocks per period. Period 1 has 3 block(s); Period 2 has 13 block(s).");
    EXPECT_EQ(only(plan_with_blocks({{1, 4}, {2, 5}}), &ValidationSettings::m_block_count_per_period, rule).detail,
              "All 2 period(s) are within the allowed block range.");
    // A hand-edited file with the bounds crossed fails every period.
    EXPECT_FALSE(only(plan_with_blocks({{1, 8}}), &ValidationSettings::m_block_count_per_period,
                      model::BlockCountPerPeriodConfig{true, 12, 4})
                     .passed);
}

TEST(check_block_volume_increment, compares_neighbouring_blocks_in_32_bit_floats) {
    struct Case {
        std::vector<std::pair<std::uint32_t, std::uint64_t>> volumes;
        bool offends;
    };
    const std::vector<Case> cases{
        {{{1, 10000}, {2, 11000}}, false},  // exactly 10 %
        {{{1, 10000}, {2, 11001}}, true},
        {{{1, 0}, {2, 5000}}, true},
        {{{1, 0}, {2, 0}}, false},
        {{{1, 12000}, {2, 8000}}, false},
        // A gap in the numbering compares the blocks on either side.
        {{{1, 10000}, {3, 12000}}, true},
        // Sorted by block before the walk.
        {{{3, 10500}, {1, 10000}, {2, 5000}}, true},
        {{{2, 5000}, {1, 10000}}, false},
        {{{1, 10000}}, false},
        {{}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(check_block_volume_increment(cases[i].volumes, 0.1f), cases[i].offends) << "case " << i;
}

TEST(validate_block_volume_increments, sums_every_sport_per_block_and_names_each_period_once) {
    const model::Plan plan = fixtures::plan({
        run(1, 1, {activity(10, 1000)}),
        run(1, 2, {activity(1, 10000)}),
        // Only the strength distance pushes block 2 past 10 %.
        with_activities(workout(1, 2, WorkoutType::Strength), {activity(1, 1001)}),
        run(2, 1, {activity(1, 1000)}),
        run(2, 2, {activity(1, 5000)}),
        run(2, 3, {activity(1, 9000)}),
        run(3, 1, {activity(1, 1000)}),
        run(3, 2, {activity(1, 1100)}),
    });
    const auto check = validate_block_volume_increments(&plan, 0.1f);
    EXPECT_EQ(check.title, "Block volume does not increase by more than 10% within a period");
    EXPECT_EQ(check.detail, "Volume increases exceed 10% in: Period 1, Period 2.");
}

TEST(longest_run_share, tests_blocks_with_enough_runs) {
    const model::LongestRunShareConfig rule{true, 4, 35};
    const auto runs_of = [](std::vector<std::uint64_t> kilometres) {
        std::vector<model::Workout> workouts;
        for (const std::uint64_t km : kilometres) workouts.push_back(run(1, 1, {activity(1, km * 1000)}));
        // Other sports are not runs, whatever their distance.
        workouts.push_back(with_activities(workout(1, 1, WorkoutType::Bicycle), {activity(1, 100000)}));
        return fixtures::plan(workouts);
    };
    EXPECT_TRUE(only(runs_of({10, 10, 20}), &ValidationSettings::m_longest_run_share, rule).passed);
    const auto check = only(runs_of({10, 10, 10, 20}), &ValidationSettings::m_longest_run_share, rule);
    EXPECT_EQ(check.detail, "Longest run exceeds 35% of block run distance in: Period 1 Block 1.");
    EXPECT_TRUE(only(runs_of({10, 10, 10, 20}), &ValidationSettings::m_longest_run_share,
                     model::LongestRunShareConfig{true, 4, 40})
                    .passed);
    // Runs without distance give no share to judge.
    EXPECT_TRUE(only(runs_of({0, 0, 0, 0}), &ValidationSettings::m_longest_run_share, rule).passed);
}

TEST(short_repeated_run_cap, caps_reps_of_short_distances_in_runs) {
    const model::ShortRepeatedRunCapConfig rule{true, 500, 10};
    struct Case {
        std::uint32_t reps;
        std::uint64_t distance;
        bool passes;
    };
    for (const Case c :
         {Case{12, 400, false}, Case{10, 400, true}, Case{12, 500, true}, Case{1, 100, true}, Case{11, 0, false}}) {
        const model::Plan plan = fixtures::plan({run(1, 1, {activity(c.reps, c.distance)})});
        EXPECT_EQ(only(plan, &ValidationSettings::m_short_repeated_run_cap, rule).passed, c.passes)
            << c.reps << " x " << c.distance;
    }
    const model::Plan plan = fixtures::plan({
        run(2, 3, {activity(1, 2000), activity(20, 200), activity(15, 300)}),
        with_activities(workout(1, 1, WorkoutType::Swim), {activity(40, 50)}),
    });
    EXPECT_EQ(only(plan, &ValidationSettings::m_short_repeated_run_cap, rule).detail,
              "Repeated short runs exceed 10 reps in: Period 2 Block 3: 200m x 20 reps; Period 2 Block 3: 300m x 15 "
              "reps.");
}

TEST(validate_intensity_run_share, counts_every_part_of_the_runs_in_the_total) {
    // 1000 m threshold out of 4000 m: exactly a quarter, with warm-up and
    // cool-down in the total.
    const auto block = [](std::uint64_t threshold_metres) {
        return fixtures::plan({
            run(1, 1,
                {activity(1, 1000, ActivityIntensity::Easy, ActivityPart::Warmup),
                 activity(1, threshold_metres, ActivityIntensity::Threshold),
                 activity(1, 1000, ActivityIntensity::Easy, ActivityPart::Cooldown)}),
            run(1, 1, {activity(1, 1000)}),
        });
    };
    const model::Plan quarter = block(1000);
    const auto check = validate_intensity_run_share(&quarter, ActivityIntensity::Threshold, 2, 0.25f);
    EXPECT_TRUE(check.passed);
    EXPECT_EQ(check.detail,
              "All qualifying blocks (2+ runs) keep threshold distance within 25% of block run distance.");

    const model::Plan more = block(1001);
    EXPECT_EQ(validate_intensity_run_share(&more, ActivityIntensity::Threshold, 2, 0.25f).detail,
              "Threshold distance exceeds 25% of block run distance in: Period 1 Block 1.");
    // Too few runs for the rule, and the wrong intensity.
    EXPECT_TRUE(validate_intensity_run_share(&more, ActivityIntensity::Threshold, 3, 0.25f).passed);
    EXPECT_TRUE(validate_intensity_run_share(&more, ActivityIntensity::Max, 2, 0.0f).passed);

    const auto max = only(more, &ValidationSettings::m_max_intensity_run_share, {true, 2, 10});
    EXPECT_EQ(max.detail,
              "All qualifying blocks (2+ runs) keep max-intensity distance within 10% of block run distance.");
}

TEST(validate_deload_block_per_period, the_first_record_of_a_block_with_workouts_decides) {
    model::Plan plan = fixtures::plan({workout(1, 1), workout(1, 2), workout(2, 1), workout(3, 1), workout(4, 1)});
    plan.m_block_metadata = {
        {1, 3, BlockStatus::Deload},                               // no workouts in block 3
        {2, 1, BlockStatus::Taper},  {2, 1, BlockStatus::Deload},  // the earlier record wins
        {3, 1, BlockStatus::Deload}, {4, 1, BlockStatus::Deload}, {4, 1, BlockStatus::Taper},
    };
    EXPECT_EQ(validate_deload_block_per_period(&plan).detail, "No deload block found in: Period 1, Period 2.");
    EXPECT_EQ(validate_deload_block_per_period(nullptr).detail, "No current plan loaded.");
}

TEST(taper_checks, judge_the_blocks_next_to_each_competition) {
    // Blocks start on 2025-01-06, 13, 20 and 27.
    model::Plan plan = plan_with_blocks({{1, 4}});
    EXPECT_EQ(only(plan, &ValidationSettings::m_taper_before_competition).detail,
              "The plan has no competitions, so this check is not applicable.");
    EXPECT_TRUE(only(plan, &ValidationSettings::m_taper_after_competition).passed);

    // Before the first block: outside every block, never judged.
    plan.m_competitions = {fixtures::competition("Early", day(2025, 1, 1))};
    EXPECT_EQ(only(plan, &ValidationSettings::m_taper_before_competition).detail,
              "Every competition is preceded by a taper block.");

    // Listed out of date order: lines follow the list.
    plan.m_competitions = {
        fixtures::competition("First", day(2025, 1, 6)),    // block 1: nothing before it
        fixtures::competition("Late", day(2025, 1, 22)),    // block 3
        fixtures::competition("Middle", day(2025, 1, 16)),  // block 2
        fixtures::competition("Last", day(2025, 3, 1)),     // block 4: nothing after it
    };
    plan.set_block_status(1, 3, BlockStatus::Taper);
    EXPECT_EQ(only(plan, &ValidationSettings::m_taper_before_competition).detail,
              "Missing taper block before competition in: Late (Period 1 Block 2 is not a taper block); Middle "
              "(Period 1 Block 1 is not a taper block).");
    EXPECT_EQ(only(plan, &ValidationSettings::m_taper_after_competition).detail,
              "Missing taper block after competition in: First (Period 1 Block 2 is not a taper block); Late "
              "(Period 1 Block 4 is not a taper block).");
}

TEST(workout_dates_within_blocks, dates_outside_the_own_block_span_fail) {
    const model::Plan plan = fixtures::plan(
        {
            dated(workout(1, 1), day(2025, 1, 12)), dated(workout(1, 1), day(2025, 1, 13)),
            dated(workout(1, 2, WorkoutType::Swim), day(2025, 1, 5)),
            dated(workout(1, 2), day(2025, 1, 20)),  // last block, on plan end
            dated(workout(1, 2), day(2025, 1, 21)),  // after plan end
            workout(1, 1),                           // undated
        },
        day(2025, 1, 6), day(2025, 1, 20));
    EXPECT_EQ(only(plan, &ValidationSettings::m_workout_date_within_block).detail,
              "Workout dates outside their block's span: Period 1 Block 1 Run workout on 2025-01-13 (block spans "
              "2025-01-06 to 2025-01-12); Period 1 Block 2 Swim workout on 2025-01-05 (block spans 2025-01-13 to "
              "2025-01-20); Period 1 Block 2 Run workout on 2025-01-21 (block spans 2025-01-13 to 2025-01-20).");
    // Ten-day blocks move the border.
    EXPECT_EQ(only(plan, &ValidationSettings::m_workout_date_within_block, {}, 10).detail,
              "Workout dates outside their block's span: Period 1 Block 2 Swim workout on 2025-01-05 (block spans "
              "2025-01-16 to 2025-01-20); Period 1 Block 2 Run workout on 2025-01-21 (block spans 2025-01-16 to "
              "2025-01-20).");
}

TEST(activity_time_consistency, compares_duration_with_reps_distance_and_pace) {
    struct Case {
        const char* name;
        model::Activity activity;
        bool reported;
    };
    const Duration half_second = Duration::from_parts(600, 500'000'000).value();
    model::Activity fractional = timed(activity(2, 1000), 0, 300);
    fractional.m_duration = half_second;
    model::Activity fractional_pace = timed(activity(2, 1000), 600, 0);
    fractional_pace.m_target_pace = Duration::from_parts(300, 900'000'000).value();
    const std::vector<Case> cases{
        {"matches", timed(activity(2, 1000), 600, 300), false},
        {"one second off", timed(activity(2, 1000), 601, 300), true},
        {"part of a second off", fractional, true},
        {"pace fractions ignored", fractional_pace, false},
        {"no reps", timed(activity(0, 1000), 601, 300), false},
        {"no distance", timed(activity(2, 0), 601, 300), false},
        {"no pace", timed(activity(2, 1000), 601, 0), false},
        {"no duration", timed(activity(2, 1000), 0, 300), false},
        {"negative duration", timed(activity(2, 1000), -5, 300), false},
        {"rounds halves away from zero", timed(activity(1, 1500), 5, 3), false},  // 4.5 s
    };
    for (const Case& c : cases) {
        const model::Plan plan = fixtures::plan({run(1, 1, {c.activity})});
        EXPECT_EQ(!only(plan, &ValidationSettings::m_planned_activity_time_consistency).passed, c.reported) << c.name;
    }

    const model::Plan plan = fixtures::plan({
        with_activities(workout(2, 1, WorkoutType::Bicycle),
                        {timed(activity(1, 20000, ActivityIntensity::Easy, ActivityPart::Warmup), 3600, 120)}),
        dated(run(1, 1, {timed(activity(2, 1000), 601, 300)}), day(2025, 1, 8)),
    });
    EXPECT_EQ(only(plan, &ValidationSettings::m_planned_activity_time_consistency).detail,
              "Planned duration mismatches: Period 2 Block 1 Bicycle workout unscheduled Warmup: planned 01:00:00 but "
              "1 reps x 20000m @ 02:00 implies 40:00; Period 1 Block 1 Run workout 2025-01-08 Main: planned 10:01 but "
              "2 reps x 1000m @ 05:00 implies 10:00.");
}

TEST(activity_time_consistency, the_completed_rule_reads_only_completed_values) {
    const model::Plan plan = fixtures::plan({
        // Planned values disagree, but only the planned rule sees them.
        run(1, 1, {completed(timed(activity(2, 1000), 1, 300), 2, 1000, 580, 290)}),
        // Never done: no time needed, skipped.
        run(1, 1, {timed(activity(2, 1000), 600, 300)}),
        run(1, 2, {completed(activity(1, 5000), 1, 5000, 1500, 301)}),
    });
    EXPECT_FALSE(only(plan, &ValidationSettings::m_planned_activity_time_consistency).passed);
    EXPECT_EQ(only(plan, &ValidationSettings::m_completed_activity_time_consistency).detail,
              "Completed duration mismatches: Period 1 Block 2 Run workout unscheduled Main: completed 25:00 but 1 "
              "reps x 5000m @ 05:01 implies 25:05.");
}

TEST(build_plan_validation_checks, absurd_values_saturate_instead_of_wrapping) {
    // Two workouts of 2^63 m in block 2 double block 1; a wrapped sum would
    // be 0 and look like a decrease.
    const std::uint64_t half = std::uint64_t{1} << 63;
    const model::Plan volumes = fixtures::plan({
        run(1, 1, {activity(1, half)}),
        run(1, 2, {activity(1, half)}),
        run(1, 2, {activity(1, half)}),
    });
    EXPECT_FALSE(validate_block_volume_increments(&volumes, 0.1f).passed);
    model::Activity huge = timed(activity(std::numeric_limits<std::uint32_t>::max(), kMaxU64), 60, 0);
    huge.m_target_pace = Duration::max();
    const model::Plan times = fixtures::plan({run(1, 1, {huge})});
    const auto check = only(times, &ValidationSettings::m_planned_activity_time_consistency);
    EXPECT_FALSE(check.passed);
    EXPECT_NE(check.detail.find("planned 01:00 but 4294967295 reps x 18446744073709551615m @ "), std::string::npos);

    // Zero-day blocks, workouts far outside the plan's dates: every line, no crash.
    model::Settings settings;
    settings.days_in_block = 0;
    model::Plan odd = fixtures::plan({dated(workout(0, 0), util::min_date()), dated(workout(7, 9), util::max_date())});
    odd.m_competitions.push_back(fixtures::competition("Far", util::max_date()));
    EXPECT_EQ(build_plan_validation_checks(&odd, settings).size(), 12u);
}

}  // namespace
}  // namespace calculators

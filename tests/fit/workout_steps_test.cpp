#include "fit/workout_steps.h"

#include <gtest/gtest.h>

#include <limits>

#include "fit/planned_activity.h"

namespace {

using fit_test::planned_activity;

using fit::DurationKind;
using fit::Intensity;
using fit::NormalStep;
using fit::RepeatStep;
using fit::SpeedTarget;
using fit::Step;
using fit::StepDuration;
using model::ActivityPart;

model::Workout workout(std::vector<model::Activity> activities) {
    model::Workout w;
    w.m_activities = std::move(activities);
    return w;
}

NormalStep normal(const Step& step) {
    EXPECT_TRUE(std::holds_alternative<NormalStep>(step));
    return std::holds_alternative<NormalStep>(step) ? std::get<NormalStep>(step) : NormalStep{};
}

TEST(BuildSteps, IntervalWorkoutBecomesRepeatedGroupWithRecovery) {
    const auto steps = fit::build_steps(workout({
        planned_activity(ActivityPart::Cooldown, 0, 0),
        planned_activity(ActivityPart::Rest, 0, 90, 1, 0, "walk"),
        planned_activity(ActivityPart::Main, 400, 720, 6, 300, "6 x 400"),
        planned_activity(ActivityPart::Warmup, 2000, 0),
    }));
    const std::vector<Step> expected{
        NormalStep{"Warmup", "", {DurationKind::Distance, 200000}, std::nullopt, Intensity::Warmup},
        NormalStep{"Main", "6 x 400", {DurationKind::Distance, 40000}, SpeedTarget{3225, 3448}, Intensity::Active},
        NormalStep{"Recovery", "walk", {DurationKind::Time, 90000}, std::nullopt, Intensity::Rest},
        RepeatStep{1, 6},
        NormalStep{"Cooldown", "", {DurationKind::Open, 0}, std::nullopt, Intensity::Cooldown},
    };
    EXPECT_EQ(steps, expected);
}

TEST(BuildSteps, WorkoutsWithoutStepsAreEmpty) {
    EXPECT_TRUE(fit::build_steps(workout({})).empty());
    EXPECT_TRUE(fit::build_steps(workout({planned_activity(ActivityPart::Rest, 400, 60)})).empty());
}

TEST(BuildSteps, RestOnlyServesRepeatedGroups) {
    const auto steps = fit::build_steps(
        workout({planned_activity(ActivityPart::Main, 5000, 0, 1), planned_activity(ActivityPart::Rest, 0, 60)}));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(normal(steps[0]).name, "Main");
}

TEST(BuildSteps, FirstRestIsTheRecoveryOfEveryGroup) {
    const auto steps = fit::build_steps(workout({
        planned_activity(ActivityPart::Main, 400, 0, 3),
        planned_activity(ActivityPart::Rest, 200, 0, 1, 0, "jog"),
        planned_activity(ActivityPart::Rest, 0, 300, 1, 0, "second rest"),
        planned_activity(ActivityPart::Main, 0, 600, 5),
    }));
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(normal(steps[1]).notes, "jog");
    EXPECT_EQ(normal(steps[1]).duration, (StepDuration{DurationKind::Distance, 20000}));
    EXPECT_EQ(std::get<RepeatStep>(steps[2]), (RepeatStep{0, 3}));
    // 600 s over 5 repetitions: each one 2 minutes.
    EXPECT_EQ(normal(steps[3]).duration, (StepDuration{DurationKind::Time, 120000}));
    EXPECT_EQ(normal(steps[4]).notes, "jog");
    EXPECT_EQ(std::get<RepeatStep>(steps[5]), (RepeatStep{3, 5}));
}

TEST(BuildSteps, GroupWithoutRestHasNoRecoveryStep) {
    const auto steps = fit::build_steps(workout({planned_activity(ActivityPart::Main, 1000, 0, 4)}));
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(std::get<RepeatStep>(steps[1]), (RepeatStep{0, 4}));
}

struct DurationCase {
    const char* label;
    model::Activity activity;
    StepDuration expected;
};

class SingleStepDuration : public testing::TestWithParam<DurationCase> {};

TEST_P(SingleStepDuration, FollowsDistanceThenTimeThenOpen) {
    const auto steps = fit::build_steps(workout({GetParam().activity}));
    ASSERT_EQ(steps.size(), 1u) << GetParam().label;
    EXPECT_EQ(normal(steps[0]).duration, GetParam().expected) << GetParam().label;
}

model::Activity with_duration(model::Activity a, util::Duration duration) {
    a.m_duration = duration;
    return a;
}

constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t kMaxMetres = std::numeric_limits<std::uint64_t>::max();

INSTANTIATE_TEST_SUITE_P(Cases, SingleStepDuration,
                         testing::Values(DurationCase{"warm-up reps multiply distance",
                                                      planned_activity(ActivityPart::Warmup, 1000, 0, 3),
                                                      {DurationKind::Distance, 300000}},
                                         DurationCase{"time is the total, not per rep",
                                                      planned_activity(ActivityPart::Warmup, 0, 600, 3),
                                                      {DurationKind::Time, 600000}},
                                         DurationCase{"zero reps count as one",
                                                      planned_activity(ActivityPart::Main, 5000, 0, 0),
                                                      {DurationKind::Distance, 500000}},
                                         DurationCase{"nothing planned is open",
                                                      planned_activity(ActivityPart::Cooldown, 0, 0),
                                                      {DurationKind::Open, 0}},
                                         DurationCase{"negative time is open",
                                                      planned_activity(ActivityPart::Cooldown, 0, -60),
                                                      {DurationKind::Open, 0}},
                                         DurationCase{"milliseconds truncate",
                                                      with_duration(planned_activity(ActivityPart::Main, 0, 0),
                                                                    *util::Duration::from_parts(1, 999'999'999)),
                                                      {DurationKind::Time, 1999}},
                                         DurationCase{"distance saturates",
                                                      planned_activity(ActivityPart::Warmup, 50'000'000, 0, 1),
                                                      {DurationKind::Distance, kMax}},
                                         DurationCase{"largest distance times reps saturates",
                                                      planned_activity(ActivityPart::Warmup, kMaxMetres, 0, 1u << 31),
                                                      {DurationKind::Distance, kMax}},
                                         DurationCase{"time saturates",
                                                      with_duration(planned_activity(ActivityPart::Main, 0, 0),
                                                                    util::Duration::max()),
                                                      {DurationKind::Time, kMax}}));

TEST(BuildSteps, RepeatedGroupDurationsAtTheLimits) {
    // Per-repetition time below one millisecond leaves the step open.
    auto tiny = planned_activity(ActivityPart::Main, 0, 0, 4);
    tiny.m_duration = *util::Duration::from_parts(0, 3'000'000);
    EXPECT_EQ(normal(fit::build_steps(workout({tiny}))[0]).duration, (StepDuration{DurationKind::Open, 0}));

    auto huge = planned_activity(ActivityPart::Main, kMaxMetres, 0, std::numeric_limits<std::uint32_t>::max());
    const auto steps = fit::build_steps(workout({huge}));
    EXPECT_EQ(normal(steps[0]).duration, (StepDuration{DurationKind::Distance, kMax}));
    EXPECT_EQ(std::get<RepeatStep>(steps[1]).count, std::numeric_limits<std::uint32_t>::max());
}

TEST(SpeedTarget, TenSecondsPerKilometreEitherSide) {
    EXPECT_EQ(fit::speed_target_for_pace(util::Duration::from_seconds(300)), (SpeedTarget{3225, 3448}));
    EXPECT_EQ(fit::speed_target_for_pace(util::Duration::from_seconds(5)), (SpeedTarget{66666, 1000000}));
    EXPECT_EQ(fit::speed_target_for_pace(*util::Duration::from_parts(11, 900'000'000)), (SpeedTarget{47619, 1000000}));
    EXPECT_EQ(fit::speed_target_for_pace(util::Duration::max()), (SpeedTarget{0, 0}));
    EXPECT_EQ(fit::speed_target_for_pace(util::Duration::zero()), std::nullopt);
    EXPECT_EQ(fit::speed_target_for_pace(*util::Duration::from_parts(0, 999'999'999)), std::nullopt);
    EXPECT_EQ(fit::speed_target_for_pace(util::Duration::from_seconds(-300)), std::nullopt);
}

}  // namespace

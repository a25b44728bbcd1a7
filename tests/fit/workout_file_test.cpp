#include "fit/workout_file.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "fit/fit_writer.h"
#include "fit/crc.h"

namespace {

using model::SessionSlot;
using model::WorkoutGoal;
using model::WorkoutType;

model::Workout workout(WorkoutType type, WorkoutGoal goal, std::optional<util::Date> date,
                       SessionSlot slot = SessionSlot::Any, std::uint32_t period = 1, std::uint32_t block = 3) {
    model::Workout w;
    w.m_type = type;
    w.m_goal = goal;
    w.m_planned_date = date;
    w.m_session_slot = slot;
    w.m_period_number = period;
    w.m_block_number = block;
    return w;
}

struct NameCase {
    model::Workout workout;
    std::string name;
    std::string file_base;
};

class WorkoutNames : public testing::TestWithParam<NameCase> {};

TEST_P(WorkoutNames, WhenPartTypeAndGoal) {
    EXPECT_EQ(fit::workout_name(GetParam().workout), GetParam().name);
    EXPECT_EQ(fit::workout_file_base(GetParam().workout), GetParam().file_base);
}

const util::Date kMay14 = util::make_date(2025, 5, 14);

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkoutNames,
    testing::Values(NameCase{workout(WorkoutType::Run, WorkoutGoal::Endurance, kMay14, SessionSlot::Am),
                             "05-14 AM Run Endurance", "2025-05-14_am_run_endurance"},
                    NameCase{workout(WorkoutType::Strength, WorkoutGoal::Strength, std::nullopt),
                             "P1B3 Strength Strength", "p1b3_strength_strength"},
                    NameCase{workout(WorkoutType::SkiErg, WorkoutGoal::Easy, kMay14), "05-14 Ski Erg Easy",
                             "2025-05-14_ski_erg_easy"},
                    NameCase{workout(WorkoutType::Run, WorkoutGoal::Easy, kMay14, SessionSlot::Pm), "05-14 PM Run Easy",
                             "2025-05-14_pm_run_easy"},
                    // Cut to 32 characters.
                    NameCase{workout(WorkoutType::Strength, WorkoutGoal::Technique, std::nullopt, SessionSlot::Any,
                                     4294967295u, 4294967295u),
                             "P4294967295B4294967295 Strength ", "p4294967295b4294967295_strength_technique"},
                    // Years have four digits and one before the common era keeps its sign.
                    NameCase{workout(WorkoutType::Run, WorkoutGoal::Easy, util::make_date(999, 3, 4)), "03-04 Run Easy",
                             "0999-03-04_run_easy"},
                    NameCase{workout(WorkoutType::RowErg, WorkoutGoal::Recovery, util::make_date(-12, 1, 2)),
                             "01-02 Row Erg Recovery", "-0012-01-02_row_erg_recovery"}));

TEST(FitTimestamp, CountsFromTheFitEpoch) {
    using namespace std::chrono;
    EXPECT_EQ(fit::fit_timestamp(system_clock::time_point(seconds(631065600))), 0u);
    EXPECT_EQ(fit::fit_timestamp(system_clock::time_point(seconds(631065601))), 1u);
    EXPECT_EQ(fit::fit_timestamp(system_clock::time_point(seconds(0))), 0u);
    EXPECT_EQ(fit::fit_timestamp(system_clock::time_point(seconds(631065600LL + 5'000'000'000LL))), 0xFFFFFFFFu);
}

std::string hex(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) out += fmt::format("{:02X} ", static_cast<unsigned char>(c));
    if (!out.empty()) out.pop_back();
    return out;
}

TEST(EncodeWorkoutFile, RecordBytes) {
    model::Workout w = workout(WorkoutType::Run, WorkoutGoal::Speed, kMay14);
    const std::vector<fit::Step> steps{
        fit::NormalStep{
            "Main", "", {fit::DurationKind::Distance, 40000}, fit::SpeedTarget{3225, 3448}, fit::Intensity::Active},
        fit::RepeatStep{0, 6},
    };
    const std::string file = fit::encode_workout_file(w, steps, 7, 0x01020304);
    const std::string records = file.substr(14, file.size() - 16);
    const std::string name = "05-14 Run Speed";

    std::size_t at = 0;
    const auto take = [&](std::size_t size) {
        const std::string piece = records.substr(at, size);
        at += size;
        return hex(piece);
    };
    EXPECT_EQ(take(21), "40 00 00 00 00 05 00 01 00 01 02 84 02 02 84 03 04 8C 04 04 86");
    EXPECT_EQ(take(14), "00 05 FF 00 00 00 07 00 00 00 04 03 02 01");
    EXPECT_EQ(take(18), fmt::format("41 00 00 1A 00 04 04 01 00 0B 01 00 06 02 84 08 {:02X} 07", name.size() + 1));
    EXPECT_EQ(take(5), "01 01 00 02 00");
    EXPECT_EQ(take(name.size() + 1), hex(name + '\0'));
    EXPECT_EQ(take(36),
              "42 00 00 1B 00 0A FE 02 84 00 10 07 01 01 00 02 04 86 03 01 00 04 04 86 05 04 86 06 04 86 07 01 00 08 "
              "33 07");
    EXPECT_EQ(take(89),
              hex(std::string("\x02\x00\x00Main", 7) + std::string(12, '\0') +
                  std::string("\x01\x40\x9C\x00\x00\x00\x00\x00\x00\x00\x99\x0C\x00\x00\x78\x0D\x00\x00\x00", 19) +
                  std::string(51, '\0')));
    EXPECT_EQ(take(89),
              hex(std::string("\x02\x01\x00", 3) + std::string(16, '\0') +
                  std::string("\x06\x00\x00\x00\x00\xFF\x06\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 19) +
                  std::string(51, '\0')));
    EXPECT_EQ(at, records.size());
    EXPECT_EQ(fit::crc16(file), 0);
}

TEST(EncodeWorkoutFile, OpenStepWritesInvalidValues) {
    const std::vector<fit::Step> steps{
        fit::NormalStep{"Cooldown", "easy jog", {fit::DurationKind::Open, 0}, std::nullopt, fit::Intensity::Cooldown}};
    const std::string file =
        fit::encode_workout_file(workout(WorkoutType::Run, WorkoutGoal::Easy, std::nullopt), steps, 1, 0);
    const std::string step = file.substr(file.size() - 2 - 89);
    EXPECT_EQ(hex(step.substr(0, 3)), "02 00 00");
    EXPECT_EQ(hex(step.substr(19, 19)), "05 FF FF FF FF 02 00 00 00 00 FF FF FF FF FF FF FF FF 03");
    EXPECT_EQ(step.substr(38, 8), "easy jog");
}

}  // namespace

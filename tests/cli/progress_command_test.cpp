/*
 * Runs the progress command on a three-day plan small enough to work out by hand, and checks its
 * JSON, its text and its errors. SetUp writes a plan and a user profile to a temporary folder, and
 * the tests pass their paths with or without the profile. The profile supplies the threshold pace;
 * without it the loads follow from the intensity of the activities. Since the expected figures are
 * written out, a change to the sample data or to the load model means working them out again.
 */
#include "cli/progress_command.h"

#include <algorithm>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "io/plan_file.h"
#include "io/user_file.h"
#include "support/temp_dir.h"

namespace {

// The paths are built from dir, so dir has to stay the first member.
class ProgressCommand : public ::testing::Test {
protected:
    support::TempDir dir;
    const std::string plan_path = dir.file("plan.json");
    const std::string user_path = dir.file("athlete.json");

    // Three days; one run done on the middle day at the threshold pace, one
    // easy half hour without a date.
    void SetUp() override {
        // Planned and done cover the same distance, 60 / 5 = 48 / 4 = 12, but in 48 of 60 minutes,
        // which gives the 80 percent in the report.
        model::Activity run;
        run.m_duration = util::Duration::from_minutes(60);
        run.m_target_pace = util::Duration::from_minutes(5);
        run.m_time_needed = util::Duration::from_minutes(48);
        run.m_pace_achieved = util::Duration::from_minutes(4);
        model::Workout done;
        done.m_planned_date = util::make_date(2025, 1, 7);
        done.m_activities = {run};
        model::Activity easy;
        easy.m_duration = util::Duration::from_minutes(30);
        // Without a date this workout adds nothing to the daily loads, yet it is still listed and
        // counted under compliance "none".
        model::Workout undated;
        undated.m_activities = {easy};

        model::Plan plan;
        plan.m_name = "Small";
        plan.m_start = util::make_date(2025, 1, 6);
        plan.m_end = util::make_date(2025, 1, 8);
        plan.m_workouts = {model::WorkoutBox(done), model::WorkoutBox(undated)};
        // One race falls on the plan's last day and gets a form value; the other lies after the
        // end and gets null.
        for (const auto& [name, date] :
             {std::pair{"Tune-up", util::make_date(2025, 1, 8)}, std::pair{"Later", util::make_date(2025, 2, 1)}}) {
            model::Competition race;
            race.m_name = name;
            race.m_date = date;
            plan.m_competitions.push_back(race);
        }
        // A fatal failure in SetUp keeps the test body from running on a missing plan.
        ASSERT_TRUE(io::save_plan_to_json(plan_path, plan).ok());

        model::User user;
        // Matches the pace achieved above, so the finished run counts at exactly 1.0 of the
        // threshold.
        user.m_lactate_3mmol = util::Duration::from_minutes(4);
        support::write_text(user_path, io::user_to_json(user));
    }
};

// Stands in for the clock when no day is named, and is both the last plan day and the day of the
// first race.
const util::Date kClockToday = util::make_date(2025, 1, 8);

TEST_F(ProgressCommand, printsEveryFigureAsOneJsonObject) {
    const cli::Outcome outcome = cli::run_progress({plan_path, user_path, std::nullopt, true}, kClockToday);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    // The run: 60 minutes planned at 0.8 of the threshold pace, 48 done at it.
    EXPECT_EQ(nlohmann::json::parse(outcome.out), nlohmann::json::parse(R"({
        "today": "2025-01-08", "threshold_pace": "04:00", "threshold_source": "lactate 3 mmol",
        "workouts": [
            {"number": 1, "date": "2025-01-07", "planned_load": 64.0, "completed_load": 80.0,
             "compliance": "green", "percent": 80},
            {"number": 2, "date": null, "planned_load": 28.1, "completed_load": 0.0,
             "compliance": "none", "percent": null}],
        "days": [
            {"date": "2025-01-06", "load": 0.0, "fitness": 0.0, "fatigue": 0.0, "form": 0.0},
            {"date": "2025-01-07", "load": 80.0, "fitness": 1.9, "fatigue": 11.4, "form": 0.0},
            {"date": "2025-01-08", "load": 0.0, "fitness": 1.9, "fatigue": 9.8, "form": -9.5}],
        "competitions": [
            {"name": "Tune-up", "date": "2025-01-08", "form": -9.5},
            {"name": "Later", "date": "2025-02-01", "form": null}]})"));
}

// The expected figures fit an easy intensity of 0.75: 0.8 × 0.75² × 100 = 45, so fitness is 45 /
// 42, about 1, and fatigue 45 / 7, about 6. The race a day later gets 1.07 - 6.43, about -5.
TEST_F(ProgressCommand, summarisesTheDayNamedOrTodayInText) {
    // The named day differs from the clock's, so the output shows that the option wins; the line
    // still begins with "Today".
    const cli::Outcome outcome = cli::run_progress({plan_path, std::nullopt, "2025-01-07", false}, kClockToday);
    EXPECT_EQ(outcome.status, 0);
    // Without a profile the run counts by its intensity: 48 easy minutes.
    EXPECT_EQ(outcome.out,
              "Progress of Small on 2025-01-07\n"
              "Today: fitness 1, fatigue 6, form 0\n"
              "Form on race day: -5  Tune-up, 2025-01-08\n"
              "Form on race day: none, the race lies outside the plan's days  Later, 2025-02-01\n"
              "No threshold pace: set a personal best or a 3 mmol lactate pace in the profile; loads follow each "
              "activity's intensity\n"
              "Compliance: 1 green, 0 yellow, 0 red, 0 missed, 0 planned, 0 unplanned, 1 none\n");

    // With the profile and no named day the figures are those of the JSON test for the 8th,
    // rounded to whole numbers: 1.9, 9.8 and -9.5 become 2, 10 and -10.
    const cli::Outcome later = cli::run_progress({plan_path, user_path, std::nullopt, false}, kClockToday);
    EXPECT_NE(later.out.find("on 2025-01-08\nToday: fitness 2, fatigue 10, form -10\n"), std::string::npos)
        << later.out;
}

// Each case spoils one argument and leaves the others valid or absent, so the message must blame
// that one.
TEST_F(ProgressCommand, unreadableInputIsOneLineNamingItAndStatusTwo) {
    support::write_text(dir.file("broken.json"), "{");
    struct Case {
        cli::ProgressCommand command;
        std::string error_start;
    };
    // Used once as the plan and once as the user, so the text has to say which of them was
    // missing.
    const std::string missing = dir.file("gone.json");
    for (const Case& c : {
             Case{{missing, std::nullopt, std::nullopt, true}, "error: could not read the plan " + missing + ": "},
             Case{{dir.file("broken.json"), std::nullopt, std::nullopt, true}, "error: could not read the plan "},
             Case{{plan_path, missing, std::nullopt, true}, "error: could not read the user " + missing + ": "},
             Case{{plan_path, dir.file("broken.json"), std::nullopt, false}, "error: could not read the user "},
             Case{{plan_path, std::nullopt, "2025-02-30", true}, "error: --today 2025-02-30 is not a real date"},
             Case{{plan_path, std::nullopt, "tomorrow", true}, "error: --today tomorrow is not a real date"},
         }) {
        // The date cases cover a well-formed day that the calendar lacks, as February 2025 has 28
        // days, and a word that is no date at all.
        const cli::Outcome outcome = cli::run_progress(c.command, kClockToday);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err.rfind(c.error_start, 0), 0u) << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    }
}

}  // namespace

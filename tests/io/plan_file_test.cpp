/*
 * Tests the plan file in both directions: writing a Plan as compact JSON and saving it, and
 * loading or parsing the JSON back into a Plan. Round trips and a golden file fix the format,
 * while small documents built by plan_text() and spliced by the tests cover defaults, older
 * spellings and error messages. Further tests compare the two parsers behind parse_plan_json. The
 * last ones work on real files and check what a save leaves behind when it succeeds and when it
 * fails.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>

#include <gtest/gtest.h>

#include "golden_plan.h"
#include "io/plan_file.h"
#include "io/plan_json_read.h"
#include "support/source_files.h"
#include "support/plan_generator.h"
#include "support/temp_dir.h"

namespace {

using model::Plan;

// A minimal plan file with one workout; `workout_extra` is spliced into the
// workout object and `plan_extra` into the plan object.
std::string plan_text(const std::string& workout_extra = "", const std::string& plan_extra = "") {
    // Both extras follow a last field, so each must begin with a comma. Keys with defaults, such
    // as `m_kind` and `m_block_metadata`, are left out on purpose. Other tests search this text
    // for `"m_activities":[]`, `"RUN"` and `"m_name"`, so those spellings must stay.
    return R"({"m_name":"P","m_start":"2025-01-06","m_end":"2025-03-30","m_workouts":[{"m_goal":"EASY","m_type":"RUN",)"
           R"("m_activities":[],"m_notes":"","m_block_number":1,"m_period_number":1)" +
           workout_extra + R"(}],"m_competitions":[],"m_notes":"")" + plan_extra + "}";
}

Plan sample_plan() {
    // The generated plan must have at least three workouts, the first with an activity, for the
    // edits below. They add values that are easily lost on the way through JSON: a negative
    // duration, unset optionals, quotes, a backslash, a line break and text beyond ASCII.
    Plan plan = support::make_large_plan(12, 3);
    plan.m_workouts[0].edit().m_activities[0].m_duration = *util::Duration::from_parts(-5, 250);
    plan.m_workouts[1].edit().m_planned_date.reset();
    plan.m_workouts[1].edit().m_garmin_fit_file = "2025-01-07 run \"tempo\".fit";
    plan.m_workouts[2].edit().m_notes = "Ünïcödé ✓ \\ / \n newline";
    plan.m_competitions.push_back({"Empty race", util::make_date(2025, 2, 2), model::CompetitionImportance::High, {}});
    plan.m_competitions.back().m_disciplines.push_back({model::WorkoutType::Bicycle, std::nullopt});
    return plan;
}

TEST(PlanFile, WriteThenReadGivesTheSamePlan) {
    support::TempDir dir;
    const std::string path = dir.file("plan.json");
    // The default plan is saved over the larger one at the same path, so leftovers of the longer
    // file would show up in the second load.
    for (const Plan& plan : {sample_plan(), Plan{}}) {
        ASSERT_TRUE(io::save_plan_to_json(path, plan));
        auto loaded = io::load_plan_from_json(path);
        ASSERT_TRUE(loaded) << loaded.message();
        EXPECT_EQ(*loaded, plan);
    }
}

TEST(PlanFile, WritesCompactJsonInRecordOrder) {
    Plan plan;
    plan.m_name = "N";
    model::Workout workout;
    workout.m_activities.push_back({});
    workout.m_activities[0].m_duration = util::Duration::from_minutes(30);
    workout.m_activities[0].m_target_pace = util::Duration::from_seconds(270);
    plan.m_workouts.emplace_back(workout);
    // Unset optionals are written as null and defaults are written out, so the set of keys does
    // not depend on the values. A duration is a pair that starts with whole seconds: 30 minutes
    // give `[1800,0]`.
    EXPECT_EQ(
        io::plan_to_json(plan),
        R"({"m_name":"N","m_start":"1970-01-01","m_end":"1970-01-01","m_workouts":[{"m_goal":"EASY","m_type":"RUN",)"
        R"("m_activities":[{"m_part":"MAIN","m_intensity":"EASY","m_duration":[1800,0],"m_distance":0,"m_num_reps":0,)"
        R"("m_num_reps_completed":0,"m_target_pace":[270,0],"m_time_needed":[0,0],"m_distance_covered":0,)"
        R"("m_pace_achieved":[0,0],"m_notes":""}],"m_notes":"","m_block_number":1,"m_period_number":1,)"
        R"("m_kind":"REGULAR","m_planned_date":null,"m_session_slot":"ANY","m_avg_heart_rate":null,)"
        R"("m_garmin_fit_file":null}],"m_competitions":[],"m_block_metadata":[],"m_notes":""})");
}

// The file a plan is written to must not change from one version of the
// program to the next: users keep plans under version control and diff them.
TEST(PlanFile, WritesTheGoldenFileByteForByte) {
    const std::string golden = support::read_text(support::source_path("tests/io/golden/plan.json"));
    // An empty or shortened golden file stops the test here, before it is compared or parsed.
    ASSERT_GT(golden.size(), 10000u);
    EXPECT_EQ(io::plan_to_json(golden_plan()), golden);
    const auto read_back = io::parse_plan_json(golden);
    ASSERT_TRUE(read_back) << read_back.message();
    // Writing what was read must give the same bytes again, which shows that the reader drops
    // nothing the writer puts into this file.
    EXPECT_EQ(io::plan_to_json(*read_back), golden);
}

TEST(PlanFile, OptionalKeysTakeTheirDefaults) {
    auto plan = io::parse_plan_json(plan_text());
    ASSERT_TRUE(plan) << plan.message();
    // Refers into `plan`, which must outlive it.
    const model::Workout& workout = *plan->m_workouts[0];
    EXPECT_EQ(workout.m_kind, model::WorkoutKind::Regular);
    EXPECT_EQ(workout.m_session_slot, model::SessionSlot::Any);
    EXPECT_FALSE(workout.m_planned_date);
    EXPECT_FALSE(workout.m_avg_heart_rate);
    EXPECT_FALSE(workout.m_garmin_fit_file);
    EXPECT_TRUE(plan->m_block_metadata.empty());
}

// Both keys fill the same member, and each takes either form: a boolean, where true means Optional
// and false Regular, or a spelling such as `FOCUS`. So `"m_kind":true` and `"m_is_optional":"X"`
// are valid as well.
TEST(PlanFile, KindComesFromSpellingOrOldOptionalFlag) {
    const std::pair<std::string, model::WorkoutKind> cases[] = {
        {R"(,"m_is_optional":true)", model::WorkoutKind::Optional},
        {R"(,"m_is_optional":false)", model::WorkoutKind::Regular},
        {R"(,"m_kind":"FOCUS")", model::WorkoutKind::Focus},
        {R"(,"m_kind":true)", model::WorkoutKind::Optional},
        {R"(,"m_is_optional":"X")", model::WorkoutKind::X},
    };
    for (const auto& [extra, kind] : cases) {
        auto plan = io::parse_plan_json(plan_text(extra));
        ASSERT_TRUE(plan) << extra << ": " << plan.message();
        EXPECT_EQ(plan->m_workouts[0]->m_kind, kind) << extra;
        // Whichever form was read, the kind is written as a text under `m_kind`.
        EXPECT_NE(io::plan_to_json(*plan).find(R"("m_kind":")"), std::string::npos);
    }
}

TEST(PlanFile, OldIntensitySpellingsAreReadAndWrittenAnew) {
    // Besides the old spelling `LOW`, this activity lacks `m_num_reps_completed`, which must then
    // be read as 0.
    const std::string activity =
        R"({"m_part":"MAIN","m_intensity":"LOW","m_duration":[0,0],"m_distance":0,"m_num_reps":1,)"
        R"("m_target_pace":[0,0],"m_time_needed":[0,0],"m_distance_covered":0,"m_pace_achieved":[0,0],"m_notes":""})";
    std::string text = plan_text();
    // 17 is the length of `"m_activities":[]`; the replacement puts the activity between the
    // brackets.
    text.replace(text.find(R"("m_activities":[])"), 17, R"("m_activities":[)" + activity + "]");
    auto plan = io::parse_plan_json(text);
    ASSERT_TRUE(plan) << plan.message();
    const model::Activity& read = plan->m_workouts[0]->m_activities[0];
    EXPECT_EQ(read.m_intensity, model::ActivityIntensity::Easy);
    EXPECT_EQ(read.m_num_reps_completed, 0u);
    EXPECT_NE(io::plan_to_json(*plan).find(R"("m_intensity":"EASY")"), std::string::npos);
}

TEST(PlanFile, BadDocumentsFailWithAMessageThatSaysWhereAndWhy) {
    // Unknown keys are skipped, yet their values must still be valid JSON, which the `m_future`
    // cases show. A key given in its old and its new form counts as a duplicate and is reported
    // under the current name. An empty expected text is found in any message, so those cases check
    // just the failure and the position.
    const std::pair<std::string, std::string> cases[] = {
        {plan_text(R"(,"m_kind":"maybe")"), "data did not match any variant of untagged enum KindOrFlag"},
        {plan_text(R"(,"m_kind":null)"), "data did not match any variant of untagged enum KindOrFlag"},
        {plan_text(R"(,"m_kind":"X","m_is_optional":true)"), "duplicate field `m_kind`"},
        {plan_text(R"(,"m_notes":"again")"), "duplicate field `m_notes`"},
        {plan_text(R"(,"m_type":"RUNNING")"), "duplicate field `m_type`"},
        {R"({"m_name":"P","m_start":"2025-01-06","m_end":"2025-01-06","m_workouts":[],"m_competitions":[]})",
         "missing field `m_notes`"},
        {plan_text() + " x", "trailing characters"},
        {plan_text() + "{}", "trailing characters"},
        {R"({"m_name":"P","m_start":"2025-02-30"})", "not a date"},
        {R"({"m_name":7})", "invalid type"},
        {"[1,2]", "the file must hold a JSON object at line 1 column 1"},
        {" 5", "the file must hold a JSON object at line 1 column 2"},
        {plan_text(R"(,"m_future":tru)"), "expected `true`, `false` or `null`"},
        {plan_text(R"(,"m_future":01)"), "invalid number: leading zero"},
        {plan_text(R"(,"m_future":[1 2])"), "expected `,` or `]`"},
        {plan_text(R"(,"m_future":{"a":[{"b":-}]})"), "invalid number"},
        {plan_text(R"(,"m_future":"\q")"), "invalid escape in a text"},
        {plan_text(R"(,"m_future":"\udc00")"), "lone surrogate in a text"},
        {plan_text("", R"(,"m_future":{"a" 1})"), "expected `:`"},
        {plan_text("", ",\"m_future\":\"\xC0\xAF\""), "invalid UTF-8 in a text"},
        {R"({"m_name":"P")", ""},
        {"\xff\xfe{", ""},
    };
    for (const auto& [text, expected] : cases) {
        auto plan = io::parse_plan_json(text);
        ASSERT_FALSE(plan) << text;
        EXPECT_NE(plan.message().find(expected), std::string::npos) << text << " -> " << plan.message();
        // Each message must carry a position, whether the fault is in the JSON syntax or in the
        // meaning of a field.
        EXPECT_NE(plan.message().find(" at line "), std::string::npos) << plan.message();
    }
}

TEST(PlanFile, BrokenJsonIsReportedWhereItBreaks) {
    auto plan = io::parse_plan_json("{\n  \"m_name\": \"P\",\n  \"m_later\": [1, tru]\n}");
    ASSERT_FALSE(plan);
    // Column 21 is the closing bracket, the byte found where the `e` of `true` should be. Columns
    // count from 1, on the line of the fault.
    EXPECT_EQ(plan.message(), "expected `true`, `false` or `null` at line 3 column 21");

    // Cut anywhere inside the root object, even inside a number or a text.
    const std::string whole = plan_text();
    // Starts at 1 to keep the opening brace and stops short of the whole text, so the root object
    // is open in each case. Steps of 7 make the cuts fall at varying places inside keys, texts and
    // punctuation.
    for (std::size_t length = 1; length < whole.size(); length += 7) {
        plan = io::parse_plan_json(whole.substr(0, length));
        ASSERT_FALSE(plan) << length;
        // The text has no line break, so the line stays 1 and the column is one past the last byte
        // kept.
        EXPECT_EQ(plan.message(),
                  "the file ends in the middle of a value at line 1 column " + std::to_string(length + 1));
    }
}

TEST(PlanFile, AByteOrderMarkIsSkipped) {
    // find_syntax_error refuses these three bytes at offset 0, so the plan parser has to step over
    // them before the text is checked.
    auto plan = io::parse_plan_json("\xEF\xBB\xBF" + plan_text());
    ASSERT_TRUE(plan) << plan.message();
    EXPECT_EQ(plan->m_name, "P");
}

TEST(PlanFile, UnknownVariantNamesTheTextAndTheAcceptedSpellings) {
    std::string text = plan_text();
    // Replaces the five bytes of `"RUN"`, quotes included, with a workout type that does not
    // exist.
    text.replace(text.find(R"("RUN")"), 5, R"("JOG")");
    auto plan = io::parse_plan_json(text);
    ASSERT_FALSE(plan);
    EXPECT_NE(plan.message().find("unknown variant `JOG`, expected one of `STRENGTH`, `RUN`, `SWIM`"),
              std::string::npos)
        << plan.message();
}

TEST(PlanFile, KeysWithEscapesMeanTheSameKey) {
    std::string text = plan_text();
    text.replace(text.find(R"("m_name")"), 8, R"("m_n\u0061me")");
    auto plan = io::parse_plan_json(text);
    ASSERT_TRUE(plan) << plan.message();
    EXPECT_EQ(plan->m_name, "P");
    // Cuts off the closing brace and adds a second `m_name`, this time with its e escaped. It must
    // be refused as a repeated key, which means duplicates are found after unescaping too.
    EXPECT_FALSE(io::parse_plan_json(text.substr(0, text.size() - 1) + R"(,"m_nam\u0065":"Q"})"));
}

TEST(PlanFile, ErrorsCarryLineAndColumn) {
    // The second `m_name` stands on the third line, and the message must point there and not at
    // the first one.
    auto plan = io::parse_plan_json("{\n  \"m_name\": \"P\",\n  \"m_name\": \"Q\"\n}");
    ASSERT_FALSE(plan);
    EXPECT_NE(plan.message().find("duplicate field `m_name` at line 3 column"), std::string::npos) << plan.message();
}

TEST(PlanFile, NumbersAndDurationsOutOfRangeFail) {
    // The heart rate is an unsigned 32-bit number, so 4294967296 is the first value too large for
    // it. Negative numbers and fractions are refused, not clamped or rounded.
    const std::string cases[] = {
        plan_text(R"(,"m_avg_heart_rate":-1)"),          plan_text(R"(,"m_avg_heart_rate":180.5)"),
        plan_text(R"(,"m_avg_heart_rate":4294967296)"),  plan_text(R"(,"m_avg_heart_rate":99999999999999999999999)"),
        plan_text(R"(,"m_planned_date":"99999-01-01")"),
    };
    for (const std::string& text : cases) EXPECT_FALSE(io::parse_plan_json(text)) << text;

    std::string duration = plan_text();
    // `m_duration` comes last so that the bad value and the closing brace can simply be appended.
    // The loop checks nothing but failure, so all other fields here must stay valid, or the test
    // would pass for another reason.
    const std::string activity_prefix =
        R"({"m_part":"MAIN","m_intensity":"EASY","m_distance":0,"m_num_reps":1,"m_target_pace":[0,0],)"
        R"("m_time_needed":[0,0],"m_distance_covered":0,"m_pace_achieved":[0,0],"m_notes":"","m_duration":)";
    // In order: a second part that is too large, a negative one, seconds beyond the range of a
    // duration, too few parts, too many, and a bare number in place of the pair.
    for (const std::string bad : {"[0,1000000000]", "[0,-1]", "[9223372036854775807,0]", "[1]", "[1,2,3]", "1800"}) {
        std::string text = plan_text();
        text.replace(text.find(R"("m_activities":[])"), 17, R"("m_activities":[)" + activity_prefix + bad + "}]");
        EXPECT_FALSE(io::parse_plan_json(text)) << bad;
    }
}

// plan_text() with one activity of the given fields: its required ones are
// m_part, m_intensity, m_duration, m_distance, m_num_reps, m_target_pace,
// m_time_needed, m_distance_covered, m_pace_achieved and m_notes.
std::string plan_with_activity(const std::string& fields) {
    std::string text = plan_text();
    // `fields` is given without its braces, which are added here, so callers can join lists of
    // fields with commas.
    text.replace(text.find(R"("m_activities":[])"), 17, R"("m_activities":[{)" + fields + "}]");
    return text;
}

// Every activity field but m_distance, each as the program writes it.
const std::string kActivityWithoutDistance =
    R"("m_part":"MAIN","m_intensity":"EASY","m_duration":[-5,250],"m_num_reps":1,"m_target_pace":[0,0],)"
    R"("m_time_needed":[0,0],"m_distance_covered":0,"m_pace_achieved":[0,0],"m_notes":"")";

// Changes the first match only. If `from` does not occur, replace() throws std::out_of_range, so a
// test whose sample text has changed fails instead of running on an unchanged text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// A depth of 2 gives `[[]]`: the innermost array is empty.
std::string nested_arrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A plan is read by simdjson's DOM first, and by the On-Demand reader, which
// decides and explains, only where the DOM reader declines. So the DOM reader
// must read every text it accepts to the very plan the On-Demand reader
// reads, and decline the rest.
TEST(PlanFile, TheFastReaderReadsTheSamePlanOrDeclines) {
    // Same means that both readers accept the text and agree on the plan. Declines speaks of the
    // DOM reader alone: the On-Demand reader may still accept such a text, as with an unknown key
    // that holds 1e400.
    enum class Fast { Same, Declines };
    // Several cases sit on a limit: 4294967295 and 18446744073709551615 are the largest 32-bit and
    // 64-bit unsigned values and are read, and one more is declined. For nesting, the root object
    // counts as a level, so 1023 arrays make 1024 levels and pass, while 1024 arrays make one too
    // many for the DOM parser.
    const std::pair<std::string, Fast> cases[] = {
        {plan_text(), Fast::Same},
        {"\xEF\xBB\xBF" + plan_text() + " \n\t", Fast::Same},
        {plan_text(R"(,"m_n\u006ftes":"x")"), Fast::Declines},  // m_notes again, escaped
        {plan_text(R"(,"m_future":1,"m_future":2)"), Fast::Same},
        {plan_text(R"(,"m_future":{"a":[1,-2.5e3,"\u00e9\ud83d\ude00\u0000",null,true,-0.0]})"), Fast::Same},
        {plan_text(R"(,"m_garmin_fit_file":"a\"b\\c\u0000d")"), Fast::Same},
        {plan_text(R"(,"m_kind":true,"m_planned_date":null,"m_avg_heart_rate":4294967295)"), Fast::Same},
        {plan_with_activity(kActivityWithoutDistance + R"(,"m_distance":18446744073709551615)"), Fast::Same},
        // Unsigned numbers the On-Demand reader refuses; the DOM holds -0 as 0.
        {plan_text(R"(,"m_avg_heart_rate":-0)"), Fast::Declines},
        {plan_text(R"(,"m_avg_heart_rate":-1)"), Fast::Declines},
        {plan_text(R"(,"m_avg_heart_rate":4294967296)"), Fast::Declines},
        {plan_text(R"(,"m_avg_heart_rate":1.0)"), Fast::Declines},
        {plan_text(R"(,"m_avg_heart_rate":1e2)"), Fast::Declines},
        {plan_with_activity(kActivityWithoutDistance + R"(,"m_distance":18446744073709551616)"), Fast::Declines},
        {plan_with_activity(kActivityWithoutDistance + R"(,"m_distance":-0)"), Fast::Declines},
        // -0 where both would read 0: the fast reader cannot tell, and declines.
        {plan_text(R"(,"m_future":-0)"), Fast::Declines},
        {plan_text(R"(,"m_notes":"[-0]")"), Fast::Declines},
        {plan_with_activity(R"("m_distance":0,)" +
                            replaced(kActivityWithoutDistance, "[-5,250]", "[9223372036854775808,0]")),
         Fast::Declines},
        // Values of unknown keys the DOM parser refuses and the On-Demand reader skips.
        {plan_text(R"(,"m_future":1e400)"), Fast::Declines},
        {plan_text(R"(,"m_future":123456789012345678901234)"), Fast::Declines},
        {plan_text("", R"(,"m_future":)" + nested_arrays(1023)), Fast::Same},
        {plan_text("", R"(,"m_future":)" + nested_arrays(1024)), Fast::Declines},
        // Texts neither reader accepts.
        {plan_text(R"(,"m_future":"\udc00")"), Fast::Declines},
        {plan_text(R"(,"m_kind":null)"), Fast::Declines},
        {plan_text() + " x", Fast::Declines},
        {plan_text() + "{}", Fast::Declines},
        {plan_text() + std::string(1, '\0'), Fast::Declines},
        {"[" + plan_text() + "]", Fast::Declines},
    };
    for (const auto& [text, fast] : cases) {
        // Both readers are called directly here, so the choice made inside parse_plan_json cannot
        // hide a difference between them.
        const auto dom = io::parse_plan_json_dom(text);
        const auto on_demand = io::parse_plan_json_on_demand(text);
        if (fast == Fast::Same) {
            ASSERT_TRUE(dom) << text;
            ASSERT_TRUE(on_demand) << text << ": " << on_demand.message();
            EXPECT_EQ(*dom, *on_demand) << text;
        } else {
            EXPECT_FALSE(dom) << text;
        }
        // The combined reader must behave as if the On-Demand reader had read the text alone: the
        // same verdict, the same plan on success and the same message on failure. A caller
        // therefore cannot notice which of the two did the work.
        const auto plan = io::parse_plan_json(text);
        ASSERT_EQ(plan.ok(), on_demand.ok()) << text;
        if (plan)
            EXPECT_EQ(*plan, *on_demand) << text;
        else
            EXPECT_EQ(plan.message(), on_demand.message()) << text;
    }
}

TEST(PlanFile, DeepNestingFailsCleanly) {
    // The arrays stand under an unknown key, so the depth is met while a value is skipped, not
    // while a field is read. The parser has to return a failure; recursion that used up the stack
    // would end the whole test program.
    const std::string deep = R"({"m_unknown":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_FALSE(io::parse_plan_json(deep));
}

TEST(PlanFile, LoadReportsFoldersEmptyAndMissingFiles) {
    support::TempDir dir;
    support::write_text(dir.file("empty.json"), "");
    // A folder and an empty file get messages of their own. For a missing file the system's
    // wording is enough, and only a part of it is compared.
    EXPECT_EQ(io::load_plan_from_json(dir.path().string()).message(), "selected item is a folder, not a plan file");
    EXPECT_EQ(io::load_plan_from_json(dir.file("empty.json")).message(), "file is empty");
    EXPECT_NE(io::load_plan_from_json(dir.file("missing.json")).message().find("No such file"), std::string::npos);
}

TEST(PlanFile, FailedSaveLeavesTheOldFileWhole) {
    support::TempDir dir;
    const std::string path = dir.file("plan.json");
    ASSERT_TRUE(io::save_plan_to_json(path, sample_plan()));
    const std::string before = support::read_text(path);

    // A file size limit makes the write fail halfway, even for root.
    struct rlimit old_limit {};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that the save can report.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_limit;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights.
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The plan must come to more than 4096 bytes as JSON, or the save would succeed. The status is
    // kept and checked further down, after the limit and the handler are restored, because both
    // apply to the whole process and would disturb later tests.
    const util::Status status = io::save_plan_to_json(path, support::make_large_plan(200));
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(status);
    // The old content must survive in full, so a save may not cut or overwrite the target before
    // the new text is completely written.
    EXPECT_EQ(support::read_text(path), before);
    // One entry means that `plan.json` is alone in the folder and the failed save has removed any
    // file it made on the way.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

TEST(PlanFile, SaveKeepsPermissionsAndLeavesNoTemporaryFiles) {
    support::TempDir dir;
    const std::string path = dir.file("plan.json");
    // The file must exist beforehand, since it is its mode that the save has to carry over. Its
    // content is not a plan, which must not matter to a save.
    support::write_text(path, "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(io::save_plan_to_json(path, sample_plan()));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask removes the file type bits and leaves the permissions. A new file put in place of
    // the old one would have default permissions unless the save copied 0640 to it.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
    // A missing parent folder makes the save fail; it is not created.
    EXPECT_FALSE(io::save_plan_to_json(dir.file("missing/plan.json"), sample_plan()));
}

}  // namespace

/*
 * Checks how settings and run pace factors are read from JSON, and how settings are written back,
 * mostly on text held in the test and otherwise on files in a temporary folder. Parsing returns a
 * result that holds either the value or a message, so the tests assert success before they
 * dereference it. Loading from a path also gives a failure kind that separates an absent file from
 * an unusable one. One settings object with unusual values is compared with a golden file in both
 * directions, because a round trip alone would not notice a reader and writer sharing the same
 * mistake.
 */
#include <gtest/gtest.h>

#include "io/settings_file.h"
#include "support/source_files.h"
#include "support/temp_dir.h"

namespace {

TEST(SettingsFile, OnlyDaysInBlockGivesDefaultRules) {
    auto settings = io::parse_settings_json(R"({"days_in_block":10})");
    ASSERT_TRUE(settings) << settings.message();
    EXPECT_EQ(settings->days_in_block, 10u);
    // An absent m_validation is accepted and equals a value-initialized ValidationSettings, while
    // days_in_block has no default: the first case of the next test fails without it.
    EXPECT_EQ(settings->m_validation, model::ValidationSettings{});
}

TEST(SettingsFile, BadFilesFailAsAWhole) {
    // Each text has one defect, paired with a part of the message it must give. In the third, the
    // old and new keys of the same rule appear together; they count as a duplicate, reported under
    // the new name. The sixth shows that unknown keys are skipped but must still hold valid JSON:
    // column 34, counted from 1, is the second comma in `[1,,2]`.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"m_validation":{}})", "missing field `days_in_block`"},
        {R"({"days_in_block":7,"m_validation":{"m_longest_run_share":{"m_enabled":true,"m_threshold_percent":35}}})",
         "missing field `m_min_runs`"},
        {R"({"days_in_block":7,"m_validation":{"m_max_intensity_run_share":{"m_enabled":true,"m_min_runs":2,)"
         R"("m_threshold_percent":10},"m_high_intensity_run_share":{"m_enabled":true,"m_min_runs":2,"m_threshold_percent":10}}})",
         "duplicate field `m_max_intensity_run_share`"},
        {R"({"days_in_block":-7})", "invalid type"},
        {"", "EOF while parsing"},
        {R"({"days_in_block":7,"m_future":[1,,2]})", "expected a value at line 1 column 34"},
        {R"({"days_in_block":7,"m_validation":{"m_future":nul}})", "expected `true`, `false` or `null`"},
    };
    for (const auto& [text, expected] : cases) {
        auto settings = io::parse_settings_json(text);
        ASSERT_FALSE(settings) << text;
        EXPECT_NE(settings.message().find(expected), std::string::npos) << settings.message();
    }
}

TEST(SettingsFile, OldRuleKeyIsReadAndTheNewOneWritten) {
    auto settings = io::parse_settings_json(
        R"({"days_in_block":7,"unknown":[1,{"a":2}],"m_validation":{"m_high_intensity_run_share":)"
        R"({"m_enabled":false,"m_min_runs":3,"m_threshold_percent":15,"extra":1}}})");
    ASSERT_TRUE(settings) << settings.message();
    // The values false, 3 and 15 arrive under m_high_intensity_run_share yet land in
    // m_max_intensity_run_share. The unknown keys at the root and inside the rule do not stop the
    // load.
    EXPECT_EQ(settings->m_validation.m_max_intensity_run_share, (model::MaxIntensityRunShareConfig{false, 3, 15}));
    const std::string written = io::settings_to_json(*settings);
    EXPECT_NE(written.find("m_max_intensity_run_share"), std::string::npos);
    EXPECT_EQ(written.find("m_high_intensity_run_share"), std::string::npos);
}

TEST(SettingsFile, SaveCreatesFoldersAndWritesPrettyJsonThatReadsBack) {
    support::TempDir dir;
    // Neither nested nor config exists yet, so the save has to create both levels.
    const std::string path = dir.file("nested/config/settings.json");
    model::Settings settings;
    settings.days_in_block = 9;
    settings.m_validation.m_short_repeated_run_cap = {false, 400, 12};
    settings.m_validation.m_taper_after_competition.m_enabled = false;
    ASSERT_TRUE(io::save_settings_to_json(path, settings));

    const std::string text = support::read_text(path);
    // Calling rfind with position 0 can match only at the start, so this is a prefix test. It pins
    // the two-space indent and the key order without fixing the defaults that follow.
    EXPECT_EQ(text.rfind("{\n  \"days_in_block\": 9,\n  \"m_validation\": {\n    \"m_block_count_per_period\": {\n", 0),
              0u)
        << text;
    EXPECT_NE(text.back(), '\n');
    auto loaded = io::load_settings(path);
    ASSERT_TRUE(loaded.result) << loaded.result.message();
    EXPECT_EQ(*loaded.result, settings);
}

// Every field of every rule differs from its default and from its
// neighbours, so a member written under another rule's key shows.
model::Settings unusual_settings() {
    // A rule added to ValidationSettings needs a line here and an entry in the golden file. Left
    // at its default, it could be mixed up with another rule unnoticed.
    model::Settings settings;
    settings.days_in_block = 11;
    model::ValidationSettings& v = settings.m_validation;
    v.m_block_count_per_period = {false, 3, 13};
    v.m_block_volume_increments = {false, 14};
    v.m_longest_run_share = {false, 5, 36};
    v.m_short_repeated_run_cap = {false, 600, 9};
    v.m_threshold_run_share = {true, 6, 26};
    v.m_max_intensity_run_share = {false, 7, 11};
    v.m_deload_block_per_period.m_enabled = false;
    v.m_taper_after_competition.m_enabled = false;
    v.m_planned_activity_time_consistency.m_enabled = false;
    return settings;
}

// Users keep their settings next to their plans and diff them: the text
// written must stay the same from one version to the next.
TEST(SettingsFile, WritesTheGoldenFileByteForByte) {
    const std::string golden = support::read_text(support::source_path("tests/io/golden/settings.json"));
    EXPECT_EQ(io::settings_to_json(unusual_settings()), golden);
    const auto read_back = io::parse_settings_json(golden);
    ASSERT_TRUE(read_back) << read_back.message();
    EXPECT_EQ(*read_back, unusual_settings());
}

TEST(SettingsFile, MissingFilesAreToldApartFromBrokenOnes) {
    support::TempDir dir;
    EXPECT_EQ(io::load_settings(dir.file("none.json")).failure, io::LoadFailure::NotFound);
    support::write_text(dir.file("broken.json"), "{");
    auto broken = io::load_settings(dir.file("broken.json"));
    EXPECT_FALSE(broken.result);
    EXPECT_EQ(broken.failure, io::LoadFailure::Invalid);
    // The path exists but is a folder, so the answer is Invalid and not NotFound.
    EXPECT_EQ(io::load_settings(dir.path().string()).failure, io::LoadFailure::Invalid);
}

TEST(RunPaceModelFile, ReadsFactorsAndKeepsAnEmptyMapEmpty) {
    auto model = io::parse_run_pace_model_json(R"({"run_pace_estimate_factors":{"10k-HM":1.02,"5k-10k":0.98}})");
    ASSERT_TRUE(model) << model.message();
    EXPECT_FLOAT_EQ(model->run_pace_estimate_factors.at("10k-HM"), 1.02f);
    EXPECT_EQ(model->run_pace_estimate_factors.size(), 2u);

    auto empty = io::parse_run_pace_model_json(R"({"run_pace_estimate_factors":{}})");
    ASSERT_TRUE(empty);
    // An empty map in the file is a valid choice and is not replaced by the 25 default factors
    // checked at the end.
    EXPECT_TRUE(empty->run_pace_estimate_factors.empty());

    // The four rejected texts are a missing map, a malformed number (`1.`) inside an ignored key,
    // a repeated factor name, and 1e300, which fits a double but exceeds the largest float, about
    // 3.4e38.
    EXPECT_FALSE(io::parse_run_pace_model_json(R"({})"));
    EXPECT_FALSE(io::parse_run_pace_model_json(R"({"run_pace_estimate_factors":{},"note":[1.]})"));
    EXPECT_FALSE(io::parse_run_pace_model_json(R"({"run_pace_estimate_factors":{"a":1,"a":2}})"));
    EXPECT_FALSE(io::parse_run_pace_model_json(R"({"run_pace_estimate_factors":{"a":1e300}})"));
    EXPECT_EQ(model::RunPaceModel::defaults().run_pace_estimate_factors.size(), 25u);
}

}  // namespace

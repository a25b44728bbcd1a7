/*
 * Checks that user profiles survive saving and loading, and that bad names, files and texts are
 * refused with a usable message. The fixture tests touch the disk through relative paths such as
 * "users", which works because the fixture moves each test into its own temporary folder. The
 * UserJson tests work on strings: most start from one complete JSON text and cut, insert or
 * replace a piece of it. A sample user built in code serves the disk tests and, with harder values
 * added, the golden file comparison.
 */
#include "io/user_file.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/source_files.h"
#include "support/temp_dir.h"

namespace {

using ::testing::HasSubstr;

// Keep this text exactly as the writer produces it, with the same key order and no spaces, because
// one test compares saved output with it byte for byte. The zones must stay the last key, since
// another test cuts the text there and closes the object again. The malformed cases also search it
// for literal pieces. Durations are pairs of seconds and nanoseconds, so [270,0] is 4 min 30 s.
constexpr const char* kCompleteUser =
    R"({"m_name":"Anna","m_max_heart_rate":190,"m_resting_heart_rate":48,"m_lactate_2mmol":[270,0],)"
    R"("m_lactate_3mmol":[255,0],"m_pb_1km":[210,0],"m_pb_5km":[1080,0],"m_pb_10km":[2220,0],)"
    R"("m_pb_half_marathon":[4860,0],"m_pb_full_marathon":[10200,0],)"
    R"("m_training_zones":[{"m_zone":1,"m_min_heart_rate":"","m_max_heart_rate":"130",)"
    R"("m_min_run_pace":"6:00","m_max_run_pace":"5:30"}]})";

// Saving writes below the working folder, so each test runs in a fresh one.
class UserFileTest : public ::testing::Test {
protected:
    // The order of these two members matters: m_inside is built from the path of m_folder, and as
    // the later member it is destroyed first, while m_folder still exists.
    support::TempDir m_folder;
    support::WorkingFolder m_inside{m_folder.path()};
};

model::User sample_user() {
    model::User user;
    // The leading spaces are deliberate: they must survive both in the JSON and in the file name.
    user.m_name = "  Anna";
    user.m_max_heart_rate = 191;
    user.m_resting_heart_rate = 47;
    // Half a second gives a nanosecond part other than zero, so losing it would show as [270,0] in
    // place of [270,500000000].
    user.m_lactate_2mmol = *util::Duration::from_parts(270, 500'000'000);
    user.m_lactate_3mmol = util::Duration::from_seconds(255);
    user.m_pb_1km = util::Duration::from_seconds(210);
    user.m_pb_5km = util::Duration::from_seconds(1080);
    user.m_pb_10km = util::Duration::from_seconds(2220);
    user.m_pb_half_marathon = util::Duration::from_seconds(4860);
    user.m_pb_full_marathon = util::Duration::from_seconds(10200);
    // Zone bounds are free text, so "150 bpm" is kept as typed. Indexing zones 1 and 4 relies on a
    // new User already having its five default zones.
    user.m_training_zones[1].m_max_heart_rate = "150 bpm";
    user.m_training_zones[4].m_min_run_pace = "3:50";
    return user;
}

TEST_F(UserFileTest, SavedProfileReadsBackEqualAsOneLineInTheUsersFolder) {
    const model::User user = sample_user();
    ASSERT_TRUE(io::save_user_to_json("users", user.m_name, user));

    const std::string bytes = support::read_text("users/  Anna.user.json");
    EXPECT_EQ(bytes.find('\n'), std::string::npos);
    // Together with the check for newlines this pins the compact form. It works only while no text
    // in the sample user contains a colon followed by a space.
    EXPECT_EQ(bytes.find(": "), std::string::npos);
    EXPECT_EQ(bytes.rfind(R"({"m_name":"  Anna","m_max_heart_rate":191,)", 0), 0u);
    EXPECT_NE(bytes.find(R"("m_lactate_2mmol":[270,500000000])"), std::string::npos);

    const auto loaded = io::load_user_from_json_path("users/  Anna.user.json");
    ASSERT_TRUE(loaded) << loaded.message();
    EXPECT_EQ(*loaded, user);
}

TEST_F(UserFileTest, SavingAgainReplacesTheFileAndANewNameLeavesTheOldOne) {
    model::User user = sample_user();
    ASSERT_TRUE(io::save_user_to_json("users", "Anna", user));
    user.m_max_heart_rate = 185;
    ASSERT_TRUE(io::save_user_to_json("users", "Anna", user));
    ASSERT_TRUE(io::save_user_to_json("users", "Ben", user));

    // The second save must win: 185 replaces the 191 written first. The name argument alone picks
    // the file, as m_name is still "  Anna" when Ben's file is written.
    EXPECT_EQ(io::load_user_from_json_path("users/Anna.user.json")->m_max_heart_rate, 185u);
    EXPECT_TRUE(std::filesystem::exists("users/Ben.user.json"));
    // Only the two profiles: no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("users"), {}), 2);
}

TEST_F(UserFileTest, NamesThatWouldLeaveTheUsersFolderAreRefused) {
    // The last name needs its explicit length of 5. Built from the bare literal, the string would
    // end at the NUL and become "An", a valid name.
    const std::string names[] = {"../evil", "a/b", "/tmp/x", "../", std::string("An\0na", 5)};
    for (const std::string& name : names) {
        const auto status = io::save_user_to_json("users", name, sample_user());
        ASSERT_FALSE(status) << name;
        EXPECT_EQ(status.message(), "the name must not contain \"/\" or a NUL character");
    }
    // The name is checked before anything is created, so a refused save leaves no users folder.
    // The next check covers where "../evil" would have landed: users/../evil.user.json is
    // evil.user.json in the working folder.
    EXPECT_FALSE(std::filesystem::exists("users"));
    EXPECT_FALSE(std::filesystem::exists("evil.user.json"));

    // Dots alone cannot leave the folder: the file is users/...user.json.
    ASSERT_TRUE(io::save_user_to_json("users", "..", sample_user()));
    EXPECT_TRUE(std::filesystem::exists("users/...user.json"));
}

TEST_F(UserFileTest, UnwritableFolderIsReported) {
    // A plain file takes the name of the folder, so the folder cannot be created. The message is
    // only required to be non-empty, as its wording is not fixed here.
    support::write_text("users", "a file where the folder should be");
    const auto status = io::save_user_to_json("users", "Anna", sample_user());
    ASSERT_FALSE(status);
    EXPECT_FALSE(status.message().empty());
}

TEST_F(UserFileTest, LoadFailuresCarryTheSystemMessage) {
    const auto missing = io::load_user_from_json_path("users/Nobody.user.json");
    ASSERT_FALSE(missing);
    EXPECT_THAT(missing.message(), HasSubstr("No such file or directory"));

    std::filesystem::create_directory("folder");
    // On Linux a folder can be opened for reading and only the read itself fails, so this covers
    // an error that a check on opening alone would miss.
    EXPECT_FALSE(io::load_user_from_json_path("folder"));
}

TEST(UserJson, MissingZonesGiveTheFiveDefaultZones) {
    std::string text = kCompleteUser;
    // Cuts from the comma before the zones to the end, then puts back the brace that closes the
    // root object.
    text = text.substr(0, text.find(R"(,"m_training_zones")")) + "}";
    const auto user = io::parse_user_json(text);
    ASSERT_TRUE(user) << user.message();
    EXPECT_EQ(user->m_training_zones, model::default_training_zones());
    ASSERT_EQ(user->m_training_zones.size(), 5u);
    EXPECT_EQ(user->m_training_zones[4].m_zone, 5);
    EXPECT_EQ(user->m_training_zones[4].m_min_heart_rate, "");
}

TEST(UserJson, HandWrittenZonesLoadUnchanged) {
    const auto user = io::parse_user_json(kCompleteUser);
    ASSERT_TRUE(user) << user.message();
    // A list given in the file is taken as it is: one zone stays one and is not filled up to the
    // five defaults.
    ASSERT_EQ(user->m_training_zones.size(), 1u);
    EXPECT_EQ(user->m_training_zones[0], (model::TrainingZone{.m_zone = 1,
                                                              .m_min_heart_rate = "",
                                                              .m_max_heart_rate = "130",
                                                              .m_min_run_pace = "6:00",
                                                              .m_max_run_pace = "5:30"}));
    EXPECT_EQ(user->m_pb_half_marathon, util::Duration::from_seconds(4860));
}

TEST(UserJson, UnknownKeysAreSkippedAndDroppedOnSave) {
    std::string text = kCompleteUser;
    // Position 1 is just after the opening brace, which is why the inserted text ends in its own
    // comma. The nested object and list make the reader skip a whole structure, not just a single
    // token.
    text.insert(1, R"("m_favourite_shoe":{"brand":["x"]},)");
    const auto user = io::parse_user_json(text);
    ASSERT_TRUE(user) << user.message();
    EXPECT_EQ(io::user_to_json(*user), kCompleteUser);
}

// Every field holds a value of its own, texts included that a writer can
// get wrong, so a member written under another key or escaped differently
// shows against the file kept in the repository.
TEST(UserJson, WritesTheGoldenFileByteForByte) {
    model::User user = sample_user();
    // Covers a letter outside ASCII, quotes, a backslash, a control character without a short JSON
    // escape, and a newline that has one.
    user.m_name = "Änna \"A\" \\ \x01\n";
    // Pairs negative seconds with the largest nanosecond part allowed; one more, 1000000000, is
    // refused in the malformed cases below.
    user.m_pb_full_marathon = *util::Duration::from_parts(-10200, 999'999'999);
    // 255 is the highest zone number a u8 holds. The byte 0xFF can never occur in valid UTF-8, so
    // it makes the writer substitute a replacement character.
    user.m_training_zones.push_back({.m_zone = 255,
                                     .m_min_heart_rate = "\t",
                                     .m_max_heart_rate = "bad \xff",
                                     .m_min_run_pace = "4:00",
                                     .m_max_run_pace = "✓"});
    const std::string golden = support::read_text(support::source_path("tests/io/golden/user.json"));
    EXPECT_EQ(io::user_to_json(user), golden);
    const auto read_back = io::parse_user_json(golden);
    ASSERT_TRUE(read_back) << read_back.message();
    // This is the one value that does not survive the round trip, so the expected user is adjusted
    // before the comparison.
    user.m_training_zones.back().m_max_heart_rate = "bad \xEF\xBF\xBD";  // written as U+FFFD
    EXPECT_EQ(*read_back, user);
}

struct BadUserCase {
    const char* what;
    // Only the first occurrence in kCompleteUser is replaced, so the piece must be specific enough
    // to hit the intended key: "190" hits the maximum heart rate, and the quoted "130" hits the
    // bound of the zone.
    std::string from;
    std::string to;
    // A fragment the error must contain; the position that follows it is checked separately.
    const char* message_part;
};

TEST(UserJson, MalformedFilesFailWithAMessageNamingTheProblem) {
    // Each case makes one edit to a valid text, so the failure can only come from that edit.
    // Renaming a zone bound to "x" fails for the missing key, not the unknown one. The value 4x
    // sits under a key the reader ignores, yet still has to be valid JSON.
    const BadUserCase cases[] = {
        {"missing key", R"("m_pb_10km":[2220,0],)", "", "missing field `m_pb_10km` at line 1"},
        {"repeated key", R"("m_pb_1km":[210,0],)", R"("m_pb_1km":[210,0],"m_pb_1km":[200,0],)",
         "duplicate field `m_pb_1km`"},
        {"negative heart rate", "190", "-1", "expected u32"},
        {"fractional heart rate", "190", "180.5", "expected u32"},
        {"zone above 255", R"("m_zone":1)", R"("m_zone":256)", "expected u8"},
        {"zone missing a bound", R"("m_max_run_pace":"5:30")", R"("x":"5:30")", "missing field `m_max_run_pace`"},
        {"duration as a number", "[270,0]", "270", "expected a duration"},
        {"nanoseconds out of range", "[270,0]", "[270,1000000000]", "duration out of range"},
        {"bound as a number", R"("m_max_heart_rate":"130")", R"("m_max_heart_rate":130)", "expected a string"},
        {"trailing text", R"("m_max_run_pace":"5:30"}]})", R"("m_max_run_pace":"5:30"}]} x)", "trailing characters"},
        {"broken unknown value", R"("m_pb_1km":[210,0],)", R"("m_pb_1km":[210,0],"m_shoe":{"size":4x},)",
         "expected `,` or `}`"},
        {"a list as the root", kCompleteUser, "[" + std::string(kCompleteUser) + "]",
         "the file must hold a JSON object"},
    };
    for (const BadUserCase& c : cases) {
        std::string text = kCompleteUser;
        const auto at = text.find(c.from);
        // Guards against edits to kCompleteUser: a piece that no longer occurs fails here with the
        // name of the case, where replace would throw out_of_range.
        ASSERT_NE(at, std::string::npos) << c.what;
        text.replace(at, c.from.size(), c.to);
        const auto user = io::parse_user_json(text);
        ASSERT_FALSE(user) << c.what;
        EXPECT_THAT(user.message(), HasSubstr(c.message_part)) << c.what;
        // Errors about meaning, such as a missing field, must give a position just as syntax
        // errors do.
        EXPECT_THAT(user.message(), HasSubstr(" at line ")) << c.what;
    }
}

TEST(UserJson, EmptyInputFailsWithTheEndOfInputError) {
    const auto user = io::parse_user_json("");
    ASSERT_FALSE(user);
    EXPECT_THAT(user.message(), HasSubstr("EOF"));
}

}  // namespace

/*
 * Checks that the bytes of a FIT file are decoded into the expected list of messages, or rejected
 * with an error that names the fault and its byte position. One test reads a file written by the
 * SDK's encoder, one reads layouts put together byte by byte with FitBytes, and one reads damaged
 * files. The first two also hand the same bytes to the SDK and compare its reading with ours, so a
 * wrong fixture cannot quietly confirm a wrong decoder.
 */
#include "fit_activity/fit_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fit/fit_bytes.h"
#include "support/fit_sdk.h"
#include "support/temp_dir.h"

namespace {

using fit_activity::Field;
using fit_activity::Message;
using fit_activity::OtherValue;
using fit_activity::Timestamp;
using fit_test::FitBytes;
using namespace fit_test;

// Decodes the bytes with the SDK (or, for what its decoder does not support,
// only checks their integrity) and lists where it disagrees with `ours`.
std::vector<std::string> sdk_differences(const std::string& bytes, const std::vector<Message>& ours, bool decodable) {
    support::TempDir folder;
    const std::string path = folder.file("file.fit");
    support::write_text(path, bytes);
    const auto sdk = support::decode_with_fit_sdk({path}, !decodable);
    // A file the SDK refuses comes back as one difference, so the caller's check for an empty list
    // fails and shows the SDK's message.
    if (!sdk) return {sdk.message()};
    // Here an empty list means only that the integrity check passed; no messages were compared.
    if (!decodable) return {};
    return support::differences_from_fit_sdk(ours, (*sdk)[0]);
}

std::size_t count_of(const std::vector<Message>& messages, std::string_view kind) {
    return static_cast<std::size_t>(
        std::count_if(messages.begin(), messages.end(), [&](const Message& m) { return m.kind == kind; }));
}

TEST(FitReader, ReadsWhatTheSdkEncoderWritesLikeTheSdk) {
    support::TempDir folder;
    const std::string path = folder.file("run.fit");
    // 3600 s in laps of 1000 s make three full laps and one of 600 s, hence the four laps expected
    // below. The extra pair of braces makes "items" an array holding one object.
    const nlohmann::json description = {{"items",
                                         {{{"recordedRun",
                                            {{"start", 1052000000},
                                             {"seconds", 3600},
                                             {"lapSeconds", 1000},
                                             {"metresPerSecond", 2.78},
                                             {"developerField", true}}}}}}};
    ASSERT_TRUE(support::encode_with_fit_sdk(path, description).ok());
    const std::string bytes = support::read_text(path);

    const auto messages = fit_activity::decode_messages(bytes);
    ASSERT_TRUE(messages.ok()) << messages.message();
    // The first of 3600 records is kept, the others and the events are
    // skipped; laps as they ended, then the session and the activity.
    EXPECT_EQ(messages->size(), 7u);
    // Whole-message equality: a kept record carries its time stamp and no other field.
    EXPECT_EQ(messages->at(0), (Message{"record", {{"timestamp", Timestamp{1052000000}}}}));
    EXPECT_EQ(count_of(*messages, "lap"), 4u);
    EXPECT_EQ(messages->at(5).kind, "session");
    EXPECT_EQ(messages->at(6).kind, "activity");
    EXPECT_THAT(messages->at(5).fields, testing::Contains(Field{"sport", std::string("running")}));
    // Index 4 is the fourth lap, which starts three laps of 1000 s after 1052000000.
    EXPECT_THAT(messages->at(4).fields, testing::Contains(Field{"start_time", Timestamp{1052003000}}));

    const auto sdk = support::decode_with_fit_sdk({path});
    ASSERT_TRUE(sdk.ok()) << sdk.message();
    EXPECT_THAT(support::differences_from_fit_sdk(*messages, (*sdk)[0]), testing::IsEmpty());
}

// The expected messages are compared in order, and so are the fields within each message.
struct LayoutCase {
    const char* name;
    std::string bytes;
    std::vector<Message> expected;
    bool sdk_decodes = true;  // the SDK's decoder has no compressed time stamps
};

// Each definition lists field number, size and base type, and the data that follows must supply
// bytes in just that order and size. Messages 18, 19 and 20 are session, lap and record. Some raw
// values need decoding by hand: 0x41480000 is the float 12.5, which the time scale of 1000 turns
// into 0.0125, and 0xFB as a signed byte is -5.
std::vector<LayoutCase> layout_cases() {
    std::vector<LayoutCase> cases;

    // The last argument of define() selects big-endian, so the multi-byte values use u32_be.
    // Distances are stored in hundredths of a metre and times in thousandths of a second: 1002460
    // becomes 10024.6 m and 3133400 becomes 3133.4 s.
    cases.push_back(
        {"big-endian definition",
         FitBytes{}
             .define(
                 0, 18,
                 {{253, 4, kUint32}, {2, 4, kUint32}, {5, 1, kEnum}, {9, 4, kUint32}, {8, 4, kUint32}, {16, 1, kUint8}},
                 true)
             .data(0, FitBytes::u32_be(1052003600) + FitBytes::u32_be(1052000000) + FitBytes::u8(1) +
                          FitBytes::u32_be(1002460) + FitBytes::u32_be(3133400) + FitBytes::u8(150))
             .file(),
         {{"session",
           {{"timestamp", Timestamp{1052003600}},
            {"start_time", Timestamp{1052000000}},
            {"sport", std::string("running")},
            {"total_distance", 1002460 / 100.0},
            {"total_timer_time", 3133400 / 1000.0},
            {"avg_heart_rate", std::uint64_t{150}}}}}});

    // A short header, a local type that changes meaning twice, and messages
    // and fields the profile subset does not read.
    cases.push_back({"12-byte header, redefined local type, skipped messages and fields",
                     FitBytes{}
                         .define(0, 20, {{253, 4, kUint32}, {5, 4, kUint32}})
                         .data(0, FitBytes::u32(1052000001) + FitBytes::u32(280))
                         .define(0, 19, {{100, 3, kByte}, {9, 4, kUint32}, {254, 2, kUint16}, {15, 1, kUint8}})
                         .data(0, "\x01\x02\x03" + FitBytes::u32(100000) + FitBytes::u16(0) + FitBytes::u8(141))
                         .define(2, 65280, {{0, 2, kUint16}})
                         .data(2, FitBytes::u16(7))
                         .define(1, 18, {{9, 4, kUint32}})
                         .data(1, FitBytes::u32(200050))
                         .data(0, std::string(3, '\0') + FitBytes::u32(100050) + FitBytes::u16(1) + FitBytes::u8(139))
                         .file(12),
                     {{"record", {{"timestamp", Timestamp{1052000001}}}},
                      {"lap", {{"total_distance", 1000.0}, {"avg_heart_rate", std::uint64_t{141}}}},
                      {"session", {{"total_distance", 2000.5}}},
                      {"lap", {{"total_distance", 1000.5}, {"avg_heart_rate", std::uint64_t{139}}}}}});

    // The developer fields take 4 + 3 = 7 bytes after the five regular ones. Unless exactly that
    // many are skipped, the second data message would be read from the wrong position. The header
    // checksum is left at 0, which must be accepted as not given.
    cases.push_back({"developer fields skipped by their size, header CRC 0",
                     FitBytes{}
                         .define(0, 19, {{9, 4, kUint32}, {15, 1, kUint8}}, false, {{0, 4, 0}, {1, 3, 0}})
                         .data(0, FitBytes::u32(123456) + FitBytes::u8(140) + "\x01\x02\x03\x04\x05\x06\x07")
                         .data(0, FitBytes::u32(654321) + FitBytes::u8(150) + "\x7F\x7F\x7F\x7F\x7F\x7F\x7F")
                         .file(14, false),
                     {{"lap", {{"total_distance", 1234.56}, {"avg_heart_rate", std::uint64_t{140}}}},
                      {"lap", {{"total_distance", 6543.21}, {"avg_heart_rate", std::uint64_t{150}}}}}});

    // Each part has its own header, definitions and checksum, and the messages of both end up in
    // one list.
    cases.push_back({"chained files",
                     FitBytes{}.define(0, 19, {{8, 4, kUint32}}).data(0, FitBytes::u32(300000)).file() +
                         FitBytes{}.define(3, 18, {{7, 4, kUint32}}).data(3, FitBytes::u32(310500)).file(12),
                     {{"lap", {{"total_timer_time", 300.0}}}, {"session", {{"total_elapsed_time", 310.5}}}}});

    // Invalid values are left out; a size that does not fit the base type is
    // invalid; several values are an array; codes without a name and raw
    // bytes are no numbers; the file's base type wins over the profile's.
    cases.push_back(
        {"invalid values, odd sizes, arrays and other base types",
         FitBytes{}
             .define(0, 19,
                     {{9, 4, kUint32},
                      {7, 3, kUint32},
                      {15, 2, kUint8},
                      {8, 4, kFloat32},
                      {25, 1, kEnum},
                      {2, 4, kUint32},
                      {253, 4, kByte}})
             .data(0, FitBytes::u32(0xFFFFFFFF) + "\x01\x02\x03" + "\x8C\x96" + FitBytes::u32(0x41480000) +
                          FitBytes::u8(200) + FitBytes::u32(0xFFFFFFFF) + "\x01\x02\x03\x04")
             .define(1, 18, {{5, 1, kEnum}, {16, 1, kSint8}, {9, 8, kUint32}, {2, 4, kByte}})
             .data(1, FitBytes::u8(4) + FitBytes::u8(0xFB) + FitBytes::u32(0xFFFFFFFF) + FitBytes::u32(0xFFFFFFFF) +
                          FitBytes::u32(0xFFFFFFFF))
             .file(),
         {{"lap",
           {{"avg_heart_rate", OtherValue{}},
            {"total_timer_time", 12.5 / 1000},
            {"sport", OtherValue{}},
            {"timestamp", OtherValue{}}}},
          {"session", {{"sport", std::string("fitness_equipment")}, {"avg_heart_rate", std::int64_t{-5}}}}}});

    // A compressed header carries the low five bits of the time; they count
    // from the last full time stamp of any message and roll over at 32.
    cases.push_back({"compressed time stamps",
                     FitBytes{}
                         .define(1, 19, {{9, 4, kUint32}})
                         .compressed(1, 3, FitBytes::u32(100))  // before any full time stamp
                         .define(0, 19, {{253, 4, kUint32}, {9, 4, kUint32}})
                         .data(0, FitBytes::u32(1000000030) + FitBytes::u32(200))
                         .compressed(1, 5, FitBytes::u32(300))
                         .compressed(1, 6, FitBytes::u32(400))
                         .define(2, 20, {{5, 4, kUint32}})
                         .compressed(2, 10, FitBytes::u32(0))
                         .compressed(1, 6, FitBytes::u32(500))
                         .file(),
                     {{"lap", {{"total_distance", 1.0}}},
                      {"lap", {{"timestamp", Timestamp{1000000030}}, {"total_distance", 2.0}}},
                      {"lap", {{"total_distance", 3.0}, {"timestamp", Timestamp{1000000037}}}},
                      {"lap", {{"total_distance", 4.0}, {"timestamp", Timestamp{1000000038}}}},
                      {"record", {{"timestamp", Timestamp{1000000042}}}},
                      {"lap", {{"total_distance", 5.0}, {"timestamp", Timestamp{1000000070}}}}},
                     false});
    // In the last case 1000000030 has the low five bits 30. The offset 5 is smaller, so the time
    // rolls over to 1000000032 + 5 = 1000000037, and offset 6 gives 1000000038. The record moves
    // the clock on to 1000000042, so the next offset 6 is below 10 and rolls over again, to
    // 1000000070. The first lap has no full time stamp before it and therefore gets none.
    return cases;
}

TEST(FitReader, ReadsLayoutsTheEncoderNeverWrites) {
    for (const LayoutCase& c : layout_cases()) {
        SCOPED_TRACE(c.name);
        const auto messages = fit_activity::decode_messages(c.bytes);
        // A case that fails to decode ends the whole test, because the lines below dereference the
        // result.
        ASSERT_TRUE(messages.ok()) << messages.message();
        EXPECT_EQ(*messages, c.expected);
        // The fixture itself must be valid FIT, read the same by the SDK.
        EXPECT_THAT(sdk_differences(c.bytes, *messages, c.sdk_decodes), testing::IsEmpty());
    }
}

// Works on its own copy, so the intact file can be reused for the next case. The position must lie
// inside the string, as the index is not checked.
std::string with_byte(std::string bytes, std::size_t at, char value) {
    bytes[at] = value;
    return bytes;
}

TEST(FitReader, ErrorsSayWhatIsWrongAndWhere) {
    // 30 bytes in all: a 14-byte header, the definition at 14 to 22, the data message at 23 to 27
    // and the checksum at 28. The positions in the cases below follow from this layout.
    const std::string lap = FitBytes{}.define(0, 19, {{9, 4, kUint32}}).data(0, FitBytes::u32(5)).file();
    // The undamaged file has to decode, or the errors below would not prove that the damage caused
    // them.
    ASSERT_TRUE(fit_activity::decode_messages(lap).ok());
    const std::size_t crc_at = lap.size() - 2;

    // Byte 9 lies inside the signature, which is reported from its start at 8; byte 24 is the
    // first data byte, changed from 5 to 6. Removing 3 of the 30 bytes leaves 13 after the header
    // instead of 14 + 2. The raw record bytes are wrapped by file(), so they get past the checksum
    // and fail in the record parsing. They are built with an explicit length because a string made
    // from a plain literal would stop at the first zero byte.
    const struct {
        const char* name;
        std::string bytes;
        std::string error;  // a regular expression
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"text", "hello, not a FIT file", "no FIT file header \\(header size 104, expected 12 or 14\\) at byte 0"},
        {"cut in the header", lap.substr(0, 10), "truncated file header at byte 0"},
        {"no signature", with_byte(lap, 9, 'X'), "no \"\\.FIT\" signature at byte 8"},
        {"header CRC", with_byte(lap, 12, static_cast<char>(lap[12] ^ 1)),
         "file header CRC mismatch \\(stored 0x[0-9A-F]{4}, computed 0x[0-9A-F]{4}\\) at byte 12"},
        {"cut short", lap.substr(0, lap.size() - 3),
         "truncated file: the header announces 14 bytes of records and a CRC, 13 bytes follow it at byte 0"},
        {"file CRC", with_byte(lap, 24, '\x06'),
         "file CRC mismatch \\(stored 0x[0-9A-F]{4}, computed 0x[0-9A-F]{4}\\) at byte " + std::to_string(crc_at)},
        {"truncated data message",
         FitBytes{}.define(0, 19, {{9, 4, kUint32}}).raw(std::string("\x00\x01\x02", 3)).file(),
         "truncated data message \\(2 bytes of 4 before the end of the records\\) at byte 23"},
        {"truncated definition", FitBytes{}.raw(std::string("\x40\x00\x00\x13\x00\x02\x09\x04", 8)).file(),
         "truncated definition message at byte 14"},
        {"undefined local type", FitBytes{}.data(3, "").file(),
         "data message of undefined local message type 3 at byte 14"},
        {"garbage after a file", lap + "\x0E\x10", "truncated file header at byte " + std::to_string(lap.size())},
        {"second file broken", lap + with_byte(lap, 24, '\x06'),
         "file CRC mismatch .* at byte " + std::to_string(lap.size() + crc_at)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto messages = fit_activity::decode_messages(c.bytes);
        ASSERT_FALSE(messages.ok());
        // MatchesRegex has to match the whole message, so any extra or missing text fails; literal
        // brackets and dots are therefore escaped in the cases.
        EXPECT_THAT(messages.message(), testing::MatchesRegex(c.error));
    }
}

}  // namespace

#include "fit/fit_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fit/crc.h"

namespace {

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int value : values) out += static_cast<char>(value);
    return out;
}

TEST(FitCrc, MatchesCrc16Arc) {
    // The standard check value of CRC-16/ARC.
    EXPECT_EQ(fit::crc16("123456789"), 0xBB3D);
    EXPECT_EQ(fit::crc16(""), 0);
}

// Bit by bit, straight from the polynomial: the reference for the table-driven
// version, over lengths that exercise both its eight-byte steps and its tail.
std::uint16_t crc16_bitwise(std::string_view bytes) {
    std::uint16_t crc = 0;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    }
    return crc;
}

TEST(FitCrc, MatchesBitwiseReferenceAndContinuesAcrossPieces) {
    std::mt19937 random(14);
    std::string data(1000, '\0');
    for (char& c : data) c = static_cast<char>(random());
    for (const std::size_t length : {1u, 7u, 8u, 9u, 15u, 16u, 17u, 999u, 1000u}) {
        const std::string_view piece(data.data(), length);
        EXPECT_EQ(fit::crc16(piece), crc16_bitwise(piece)) << length;
    }
    const std::string_view all(data);
    EXPECT_EQ(fit::crc16(all.substr(13), fit::crc16(all.substr(0, 13))), fit::crc16(all));
}

TEST(FitCrc, OfBytesFollowedByTheirCrcIsZero) {
    std::string data = "any bytes at all \xFF\x00\x7F";
    data += fit::encode_u16(fit::crc16(data));
    EXPECT_EQ(fit::crc16(data), 0);
}

TEST(FitWriter, EmptyFileIsHeaderAndCrcs) {
    const std::string file = fit::FitWriter{}.finish();
    EXPECT_EQ(file, bytes({0x0E, 0x10, 0x54, 0x08, 0, 0, 0, 0, '.', 'F', 'I', 'T', 0x46, 0xD1, 0x00, 0x00}));
}

TEST(FitWriter, DefinitionMessageBytes) {
    fit::FitWriter writer;
    writer.define(0, 0,
                  {{0, 1, fit::BaseType::Enum},
                   {1, 2, fit::BaseType::Uint16},
                   {2, 2, fit::BaseType::Uint16},
                   {3, 4, fit::BaseType::Uint32z},
                   {4, 4, fit::BaseType::Uint32}});
    const std::string file = std::move(writer).finish();
    EXPECT_EQ(file.substr(14, file.size() - 16),
              bytes({0x40, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x01, 0x00, 0x01, 0x02,
                     0x84, 0x02, 0x02, 0x84, 0x03, 0x04, 0x8C, 0x04, 0x04, 0x86}));
}

TEST(FitWriter, GlobalNumberIsLittleEndianAndLocalNumberInHeader) {
    fit::FitWriter writer;
    writer.define(2, 27, {{0, 16, fit::BaseType::String}});
    writer.write_data(2, {fit::encode_string("Warmup", 16)});
    const std::string records = std::move(writer).finish().substr(14);
    EXPECT_EQ(records.substr(0, 9), bytes({0x42, 0x00, 0x00, 0x1B, 0x00, 0x01, 0x00, 0x10, 0x07}));
    EXPECT_EQ(records.substr(9, 17), bytes({0x02, 'W', 'a', 'r', 'm', 'u', 'p', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(FitWriter, HeaderCarriesDataSizeAndBothCrcs) {
    fit::FitWriter writer;
    writer.define(1, 26, {{4, 1, fit::BaseType::Enum}});
    writer.write_data(1, {fit::encode_u8(1)});
    const std::string file = std::move(writer).finish();
    ASSERT_EQ(file.size(), 14u + 11u + 2u);
    EXPECT_EQ(file.substr(4, 4), fit::encode_u32(11));
    // The header CRC covers bytes 0 to 11 only; the file CRC everything before it.
    EXPECT_EQ(file.substr(12, 2), fit::encode_u16(fit::crc16(file.substr(0, 12))));
    EXPECT_EQ(file.substr(file.size() - 2), fit::encode_u16(fit::crc16(file.substr(0, file.size() - 2))));
    EXPECT_EQ(fit::crc16(file), 0);
}

TEST(FitEncoding, IntegersAreLittleEndian) {
    EXPECT_EQ(fit::encode_u16(0x1234), bytes({0x34, 0x12}));
    EXPECT_EQ(fit::encode_u32(0xDEADBEEF), bytes({0xEF, 0xBE, 0xAD, 0xDE}));
    EXPECT_EQ(fit::encode_u8(0xFF), bytes({0xFF}));
}

struct StringCase {
    std::string text;
    std::size_t size;
    std::string expected_text;
};

class FitStringEncoding : public testing::TestWithParam<StringCase> {};

TEST_P(FitStringEncoding, CutsAtCharacterBoundaryAndPadsWithZeros) {
    const StringCase& c = GetParam();
    const std::string field = fit::encode_string(c.text, c.size);
    ASSERT_EQ(field.size(), c.size);
    EXPECT_EQ(field, c.expected_text + std::string(c.size - c.expected_text.size(), '\0'));
}

INSTANTIATE_TEST_SUITE_P(Cases, FitStringEncoding,
                         testing::Values(StringCase{"Warmup", 16, "Warmup"}, StringCase{"", 16, ""},
                                         StringCase{"exactly15bytes!", 16, "exactly15bytes!"},
                                         StringCase{"sixteen bytes!!!", 16, "sixteen bytes!!"},
                                         // Bytes 15 and 16 are the two bytes of "ä": it is dropped whole.
                                         StringCase{"fourteen bytes\xC3\xA4", 16, "fourteen bytes"},
                                         // A three-byte character straddling the limit.
                                         StringCase{"thirteen byte\xE2\x82\xAC", 16, "thirteen byte"},
                                         StringCase{std::string(80, 'n'), 51, std::string(50, 'n')},
                                         StringCase{"\xF0\x9F\x8F\x83\xF0\x9F\x8F\x83", 5, "\xF0\x9F\x8F\x83"},
                                         StringCase{"\xF0\x9F\x8F\x83", 4, ""}));

}  // namespace

/*
 * Holds io::json::Writer to the output of nlohmann/json. The same content goes through both, as
 * single texts and as a nested document in three layouts, and the results must be equal byte for
 * byte. Rounded decimals are compared with a fixed text instead. Each case uses a new Writer,
 * which is filled by calls in document order and then emptied with take().
 */
#include "io/json_text_writer.h"

#include <limits>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// An indent of -1 means the compact form. Valid UTF-8 is copied unescaped, and the replace handler
// puts U+FFFD in place of broken bytes where the default would throw.
std::string reference(const Json& json, int indent = -1) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string written(std::string_view text) {
    io::json::Writer writer;
    writer.value(text);
    return writer.take();
}

// Plan files written before this writer came from nlohmann/json; every text
// must come out byte for byte as it did there, broken UTF-8 included.
TEST(JsonWriter, TextsAreEscapedExactlyAsBefore) {
    for (int byte = 0; byte < 256; ++byte) {
        // Built by length, so byte 0 is a text of one byte and not an empty one. From 128 on, a
        // single byte is broken UTF-8.
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(written(text), reference(text)) << byte;
    }
    // A fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 random(7);
    // Plain letters often enough for runs of them, which are copied eight
    // bytes at a time, to end anywhere in a text of up to 40 bytes.
    const std::string alphabet = std::string("a\"\\/\x01\x1f\x7f\n", 8) +
                                 "\xc2\xa0\xe2\x82\xac\xf0\x9f\x8f\x83\xed\xa0\x80\xff\xc0" + std::string(40, 'b');
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // Lengths run from 0 to 40. Bytes are drawn one by one, so the multi-byte sequences in the
        // alphabet turn up whole, cut short and out of order.
        for (int i = static_cast<int>(random() % 41); i > 0; --i) text += alphabet[random() % alphabet.size()];
        ASSERT_EQ(written(text), reference(text)) << testing::PrintToString(text);
    }
}

TEST(JsonWriter, LaysOutCompactAndIndentedLikeBefore) {
    Json json;
    // The largest unsigned and the smallest signed 64-bit number. The latter is spelled as a
    // subtraction because 9223372036854775808 does not fit a signed literal.
    json["a"] =
        Json::array({std::uint64_t{18446744073709551615u}, std::int64_t{-9223372036854775807 - 1}, true, nullptr});
    json["empty list"] = Json::array();
    json["empty map"] = Json::object();
    json["inner"] = Json{{"x", false}, {"list", Json::array({Json::array({1, 2}), "t"})}};
    // The calls below must follow the order in which the keys were added above, since ordered_json
    // keeps that order.
    for (const int indent : {-1, 2, 4}) {
        io::json::Writer writer(indent);
        writer.begin_object();
        writer.key("a");
        writer.begin_array();
        writer.value(std::uint64_t{18446744073709551615u});
        writer.value(std::int64_t{-9223372036854775807 - 1});
        writer.value(true);
        writer.null();
        writer.end_array();
        writer.key("empty list");
        writer.begin_array();
        writer.end_array();
        writer.key("empty map");
        writer.begin_object();
        writer.end_object();
        writer.key("inner");
        writer.begin_object();
        writer.key("x");
        writer.value(false);
        writer.key("list");
        writer.begin_array();
        writer.begin_array();
        writer.value(std::int64_t{1});
        writer.value(std::int64_t{2});
        writer.end_array();
        // Must come out as the text "t", although a character pointer would also convert to bool.
        writer.value("t");
        writer.end_array();
        writer.end_object();
        writer.end_object();
        EXPECT_EQ(writer.take(), reference(json, indent)) << indent;
    }
}

// One digit is kept: 2.26 gives 2.3, and -0.04 gives 0.0 without its sign. Large numbers are
// written in full, without an exponent, and infinity and NaN become null because JSON has no
// number for them.
TEST(JsonWriter, writesDecimalsRoundedWithoutANegativeZero) {
    io::json::Writer writer;
    writer.begin_array();
    for (const double number :
         {2.26, -9.52, -0.04, 1e20, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        writer.decimal(number, 1);
    writer.end_array();
    EXPECT_EQ(writer.take(), "[2.3,-9.5,0.0,100000000000000000000.0,null,null]");
}

}  // namespace

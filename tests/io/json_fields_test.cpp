// The field tables on a record of their own, apart from the files' records:
// what the tables derive (the keys, the old keys, the required ones) must
// read and write the same way through both parsers.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "io/json_dom_read.h"
#include "io/json_read.h"
#include "io/json_record_writer.h"

namespace {

struct Item {
    std::uint32_t m_id = 0;
    bool operator==(const Item&) const = default;
};

struct Sample {
    std::string m_name;
    std::uint32_t m_count = 3;
    std::optional<std::string> m_note;
    bool m_flag = false;
    std::vector<Item> m_items;
    bool operator==(const Sample&) const = default;
};

// Takes a boolean or the words "yes" and "no", so that a field with a reader
// of its own shows.
struct YesNo {
    template <class C>
    static util::Status read(C& cursor, typename C::Value value, bool& out) {
        std::string_view text;
        if (!value.get_string().get(text) && (text == "yes" || text == "no")) {
            out = text == "yes";
            return {};
        }
        if (!value.get_bool().get(out)) return {};
        return cursor.error("neither yes nor no");
    }
};

}  // namespace

template <>
struct io::json::Fields<Item> {
    static constexpr auto table = std::tuple{required("m_id", &Item::m_id)};
};

template <>
struct io::json::Fields<Sample> {
    static constexpr auto table = std::tuple{
        required("m_name", &Sample::m_name),   defaulted("m_count", &Sample::m_count).also_read_from("m_old_count"),
        defaulted("m_note", &Sample::m_note),  defaulted("m_flag", &Sample::m_flag).read_with<YesNo>(),
        required("m_items", &Sample::m_items),
    };
};

namespace {

// Reads through the On-Demand reader and checks that the DOM reader, where it
// accepts the text, reads the same record.
util::Result<Sample> parse(std::string_view text) {
    auto on_demand = io::json::parse_document<Sample>(text);
    const auto dom =
        io::json::parse_dom_document<Sample>(text, [](io::json::DomCursor& cursor, io::json::DomCursor::Value value,
                                                      Sample& out) { return io::json::read(cursor, value, out); });
    if (dom) {
        EXPECT_TRUE(on_demand) << text;
        if (on_demand) {
            EXPECT_EQ(*dom, *on_demand) << text;
        }
    }
    return on_demand;
}

TEST(JsonFields, ReadsKeysInAnyOrderAndWritesThemInTableOrder) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"m_items":[{"m_id":2},{"m_id":0}],"m_future":{"a":[1]},"m_flag":"yes","m_name":"a","m_count":4})",
         R"({"m_name":"a","m_count":4,"m_note":null,"m_flag":true,"m_items":[{"m_id":2},{"m_id":0}]})"},
        // Missing optional keys keep the record's own defaults.
        {R"({"m_name":"","m_items":[]})", R"({"m_name":"","m_count":3,"m_note":null,"m_flag":false,"m_items":[]})"},
        // The old key fills the same member and is written under the current one.
        {R"({"m_name":"b","m_old_count":9,"m_note":"n","m_flag":false,"m_items":[]})",
         R"({"m_name":"b","m_count":9,"m_note":"n","m_flag":false,"m_items":[]})"},
    };
    for (const auto& [text, written] : cases) {
        const auto sample = parse(text);
        ASSERT_TRUE(sample) << text << ": " << sample.message();
        EXPECT_EQ(io::json::record_to_json(*sample), written) << text;
        EXPECT_EQ(io::json::record_to_json(*parse(written)), written);
    }
}

TEST(JsonFields, RepeatedMissingAndUnreadableKeysAreNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"m_count":1})", "missing field `m_name` at line 1 column 14"},
        {R"({"m_items":[{"m_id":1},{}],"m_name":"a"})", "missing field `m_id` at line 1 column 26"},
        {R"({"m_name":"a","m_items":[],"m_name":"b"})", "duplicate field `m_name`"},
        {R"({"m_name":"a","m_items":[],"m_count":1,"m_old_count":2})", "duplicate field `m_count`"},
        {R"({"m_name":"a","m_items":[],"m_old_count":2,"m_count":1})", "duplicate field `m_count`"},
        {R"({"m_name":"a","m_items":[],"m_flag":"maybe"})", "neither yes nor no"},
        {R"({"m_name":"a","m_items":[],"m_count":"4"})", "invalid type: expected u32"},
        {R"({"m_name":"a","m_items":{}})", "invalid type: expected a sequence"},
    };
    for (const auto& [text, expected] : cases) {
        const auto sample = parse(text);
        ASSERT_FALSE(sample) << text;
        EXPECT_NE(sample.message().find(expected), std::string::npos) << text << " -> " << sample.message();
    }
}

}  // namespace

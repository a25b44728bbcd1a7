#pragma once

// The fast way through a JSON record: simdjson's DOM parser checks and
// decodes the whole document in one pass, then the records are read from its
// tree with the readers of json_records.h. The tree knows no positions in the
// text, so this reader only ever says "here is the record" or declines; a
// caller reads a declined document again with the On-Demand reader
// (json_read.h), which accepts exactly the same documents and explains each
// failure. The DOM parser is stricter in places (numbers out of every
// range, nesting deeper than 1024, broken values of unknown keys); declining
// those costs a second read, never a different result.

#include <array>
#include <optional>
#include <string_view>

#include <simdjson.h>

#include "io/json_read.h"
#include "io/json_records.h"

namespace io::json {

class DomCursor {
public:
    using Value = simdjson::dom::element;

    // Nobody reads why the fast reader declined: the errors carry no text.
    util::Error error(std::string_view) const { return {}; }
    util::Error error(simdjson::error_code) const { return {}; }
    util::Error invalid_type(std::string_view) const { return {}; }

    static bool is_null(Value& value) { return value.is_null(); }

    template <class Each>
    Status for_each_item(Value value, std::string_view, Each&& each) {
        simdjson::dom::array array;
        if (value.get_array().get(array)) return util::Error{};
        for (const Value item : array) PW_TRY(each(item));
        return {};
    }

    // Unknown keys need no check here: the parser has checked every value.
    template <std::size_t N, class OnKnown>
    Status for_each_field(Value value, const std::array<Key, N>& keys, OnKnown&& on_known) {
        simdjson::dom::object object;
        if (value.get_object().get(object)) return util::Error{};
        std::size_t next = 0;
        for (const simdjson::dom::key_value_pair field : object) {
            const std::size_t index =
                next < N && same_key(keys[next].name, field.key) ? next : key_index(keys, field.key);
            if (index == N) continue;
            next = index + 1;
            PW_TRY(on_known(index, field.value));
        }
        return {};
    }
};

// Whether the text may hold the number -0. The DOM parser stores it as the
// integer 0, where the On-Demand reader refuses it as an unsigned number, so
// the fast reader declines such a text. Texts that merely look alike (a "-0"
// inside a string) are declined too, at the price of the second read.
bool may_hold_negative_zero(std::string_view text);

// Reads a whole document whose root must be an object, with only white
// space after it, by read_root(cursor, value, out); nothing where the fast
// reader declines.
template <class T, class ReadRoot>
std::optional<T> parse_dom_document(std::string_view bytes, ReadRoot&& read_root) {
    const std::string_view text = without_byte_order_mark(bytes);
    if (may_hold_negative_zero(text)) return std::nullopt;
    const simdjson::padded_string padded(text);
    // A parser of its own for each document: its buffers, several times the
    // size of the text, are given back as soon as the records are read.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(padded).get(root) || !root.is_object()) return std::nullopt;
    DomCursor cursor;
    T out{};
    if (!read_root(cursor, root, out)) return std::nullopt;
    return out;
}

}  // namespace io::json

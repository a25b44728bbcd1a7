#pragma once

// Strict JSON records on top of simdjson On-Demand. Every reader here returns
// an error value for any input: a wrong type, a repeated or missing key, an
// unknown enumeration spelling or trailing text each give a one-line message
// that ends with the line and column where reading stopped.

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include <simdjson.h>

#include "io/json_records.h"
#include "util/result.h"

namespace io::json {

using Value = simdjson::ondemand::value;

// What a document's root must be: the files' records are objects, a
// service's lists arrays.
enum class Root { Object, Array };

// Whether a key read in place, `raw` (its text right after the opening
// quote, in a padded buffer), is exactly `name`. A name never holds a quote
// or a backslash, so the quote after it ends the key.
inline bool raw_key_is(const char* raw, std::string_view name) {
    return std::memcmp(raw, name.data(), name.size()) == 0 && raw[name.size()] == '"';
}

// Where reading is; turns problems into messages that name their position.
class Cursor {
public:
    using Value = json::Value;

    // `input` must be the very buffer the document iterates, so that
    // positions inside it can be turned into lines and columns.
    Cursor(simdjson::ondemand::document& document, std::string_view input) : m_document(&document), m_input(input) {}

    util::Error error(std::string_view what) const;
    // A message that names the given place in the input.
    util::Error error_at(const char* position, std::string_view what) const;
    util::Error error(simdjson::error_code code) const;
    // A message for a value of the wrong kind, such as "expected u32".
    util::Error invalid_type(std::string_view expected) const;
    // For failures before the document could be iterated at all.
    util::Error error_before_start(simdjson::error_code code) const;

    // Fails unless the document's root is an object, as every file the
    // program reads has.
    Status require_root(Root root) const;

    static bool is_null(Value& value);

    template <class Each>
    Status for_each_item(Value value, std::string_view expected, Each&& each) {
        simdjson::ondemand::array array;
        if (value.get_array().get(array)) return invalid_type(expected);
        for (auto element : array) {
            Value item;
            if (auto code = element.get(item)) return error(code);
            PW_TRY(each(item));
        }
        return {};
    }

    // Files written by the program list the keys in the order of `keys`, so
    // the key after the last one found is tried first, straight on the input.
    template <std::size_t N, class OnKnown>
    Status for_each_field(Value value, const std::array<Key, N>& keys, OnKnown&& on_known) {
        simdjson::ondemand::object object;
        if (value.get_object().get(object)) return invalid_type("expected a map");
        std::size_t next = 0;
        for (auto field_result : object) {
            simdjson::ondemand::field field;
            if (auto code = std::move(field_result).get(field)) return error(code);
            std::size_t index = N;
            if (next < N && raw_key_is(field.key().raw(), keys[next].name)) {
                index = next;
            } else {
                const auto name = key(field);
                if (!name) return name.error();
                index = key_index(keys, *name);
            }
            if (index == N) {  // skipped with its value: files from newer versions open
                PW_TRY(check_skipped(field.value()));
                continue;
            }
            next = index + 1;
            PW_TRY(on_known(index, field.value()));
        }
        return {};
    }

private:
    // The key of an object field. Keys without escapes are read in place,
    // which spares the copy unescaping makes for every field.
    util::Result<std::string_view> key(simdjson::ondemand::field& field) const;

    // Checks the syntax of a value the reader skips. The parser skips a
    // value without looking inside it, which would let a broken file open
    // and lose the broken part on the next save.
    Status check_skipped(Value value) const;

    simdjson::ondemand::document* m_document;
    std::string_view m_input;
};

// An object whose keys are data, not fields: every key is kept, and a key
// given twice fails as a repeated field does. Only the On-Demand reader has
// it, as only files too small for the fast reader to matter hold such maps.
template <class T>
Status read(Cursor& cursor, Value value, std::map<std::string, T>& out) {
    simdjson::ondemand::object object;
    if (value.get_object().get(object)) return cursor.invalid_type("expected a map");
    out.clear();
    for (auto entry : object) {
        std::string_view key;
        if (auto code = entry.unescaped_key().get(key)) return cursor.error(code);
        std::string name(key);
        if (out.contains(name)) return cursor.error(message_of("duplicate field `", name, "`"));
        Value entry_value;
        if (auto code = entry.value().get(entry_value)) return cursor.error(code);
        T item{};
        PW_TRY(read(cursor, entry_value, item));
        out.emplace(std::move(name), std::move(item));
    }
    return {};
}

// The input without a UTF-8 byte-order mark that some editors put first.
std::string_view without_byte_order_mark(std::string_view bytes);

// The message for a document that failed to read: where the text is not
// JSON at all, that problem, else what the reader found.
util::Error explain_failure(std::string_view input, util::Error reader_error);

// Reads a document's root as every value of its type is read.
struct ReadAsType {
    template <class T>
    Status operator()(Cursor& cursor, Value value, T& out) const {
        return read(cursor, value, out);
    }
};

// Parses a whole document whose root (an object unless told otherwise) is
// read by read_root(cursor, value, out), and requires that only white space
// follows it.
template <class T, class ReadRoot = ReadAsType>
util::Result<T> parse_document(std::string_view bytes, ReadRoot&& read_root = {}, Root root_kind = Root::Object) {
    const simdjson::padded_string padded(without_byte_order_mark(bytes));
    const std::string_view input(padded.data(), padded.size());
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document document;
    Cursor cursor(document, input);
    const auto read = [&]() -> util::Result<T> {
        if (auto code = parser.iterate(padded).get(document)) return cursor.error_before_start(code);
        PW_TRY(cursor.require_root(root_kind));
        Value root;
        if (auto code = document.get_value().get(root)) return cursor.error(code);
        T out{};
        if (auto status = read_root(cursor, root, out); !status) return status.error();
        const char* rest = nullptr;
        if (document.current_location().get(rest) != simdjson::OUT_OF_BOUNDS)
            return cursor.error("trailing characters");
        return out;
    };
    auto result = read();
    if (!result) return explain_failure(input, result.error());
    return result;
}

}  // namespace io::json

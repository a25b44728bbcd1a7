#pragma once

// Strict JSON records on top of simdjson On-Demand. Every reader here returns
// an error value for any input: a wrong type, a repeated or missing key, an
// unknown enumeration spelling or trailing text each give a one-line message
// that ends with the line and column where reading stopped.

#include <array>
#include <bitset>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <simdjson.h>

#include "model/enum_info.h"
#include "util/date.h"
#include "util/duration.h"
#include "util/result.h"

namespace io::json {

using Value = simdjson::ondemand::value;
using util::Status;

// What a document's root must be: the files' records are objects, a
// service's lists arrays.
enum class Root { Object, Array };

// Where reading is; turns problems into messages that name their position.
class Cursor {
public:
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

    // The key of an object field. Keys without escapes are read in place,
    // which spares the copy unescaping makes for every field.
    util::Result<std::string_view> key(simdjson::ondemand::field& field) const;

    // Checks the syntax of a value the reader skips. The parser skips a
    // value without looking inside it, which would let a broken file open
    // and lose the broken part on the next save.
    Status check_skipped(Value value) const;

    // Fails unless the document's root is an object, as every file the
    // program reads has.
    Status require_root(Root root) const;

private:
    simdjson::ondemand::document* m_document;
    std::string_view m_input;
};

// Propagates a failed Status out of the calling function.
#define PW_TRY(expression)                      \
    do {                                        \
        if (auto pw_status_ = (expression); !pw_status_) \
            return pw_status_.error();          \
    } while (false)

// A text as a view into the parser's buffer, valid until the next text is read.
Status read_text(Cursor& cursor, Value value, std::string_view& out);
Status read(Cursor& cursor, Value value, std::string& out);
Status read(Cursor& cursor, Value value, bool& out);
Status read(Cursor& cursor, Value value, std::uint8_t& out);
Status read(Cursor& cursor, Value value, std::uint32_t& out);
Status read(Cursor& cursor, Value value, std::uint64_t& out);
Status read(Cursor& cursor, Value value, std::int64_t& out);
Status read(Cursor& cursor, Value value, float& out);
Status read(Cursor& cursor, Value value, double& out);
// A duration is the pair [seconds, nanoseconds].
Status read(Cursor& cursor, Value value, util::Duration& out);
// A date is the text YYYY-MM-DD.
Status read(Cursor& cursor, Value value, util::Date& out);

// Fails with the accepted spellings listed, as "unknown variant `X`,
// expected one of `A`, `B`".
util::Error unknown_variant(Cursor& cursor, std::string_view text, std::span<const std::string_view> accepted);

template <class E>
    requires std::is_enum_v<E>
Status read(Cursor& cursor, Value value, E& out) {
    std::string_view text;
    PW_TRY(read_text(cursor, value, text));
    if (const auto parsed = model::parse_json_spelling<E>(text)) {
        out = *parsed;
        return {};
    }
    std::vector<std::string_view> accepted;
    for (const auto& entry : model::enum_entries<E>()) {
        accepted.push_back(entry.json);
        if (!entry.legacy_json.empty()) accepted.push_back(entry.legacy_json);
    }
    return unknown_variant(cursor, text, accepted);
}

bool is_null(Value& value);

template <class T>
Status read(Cursor& cursor, Value value, std::optional<T>& out) {
    if (is_null(value)) {
        out.reset();
        return {};
    }
    T inner{};
    PW_TRY(read(cursor, value, inner));
    out = std::move(inner);
    return {};
}

inline constexpr std::size_t kFirstListRoom = 4;

template <class T>
Status read(Cursor& cursor, Value value, std::vector<T>& out) {
    simdjson::ondemand::array array;
    if (value.get_array().get(array)) return cursor.invalid_type("expected a sequence");
    out.clear();
    for (auto element : array) {
        Value item;
        if (auto code = element.get(item)) return cursor.error(code);
        // Most lists hold a few items: room for them at once spares the
        // first regrowths.
        if (out.capacity() == 0) out.reserve(kFirstListRoom);
        PW_TRY(read(cursor, item, out.emplace_back()));
    }
    return {};
}

// One key a record accepts. Several keys may fill the same slot (an old
// spelling next to the current one); giving both is a repeated key.
struct Key {
    std::string_view name;
    std::uint8_t slot;
};

// Whether a key read in place, `raw` (its text right after the opening
// quote, in a padded buffer), is exactly `name`. A name never holds a quote
// or a backslash, so the quote after it ends the key.
inline bool raw_key_is(const char* raw, std::string_view name) {
    return std::memcmp(raw, name.data(), name.size()) == 0 && raw[name.size()] == '"';
}

// Reads an object key by key in whatever order the file has them. Unknown
// keys are skipped; each known key hands its value to on_field(slot, value).
// `required` holds one bit per slot that must be present; the slot's first
// listed key names it in the "missing field" message. Files written by the
// program list the keys in the order of `keys`, so the key after the last
// one found is tried first, straight on the input.
template <std::size_t Slots, std::size_t N, class OnField>
Status read_object(Cursor& cursor, Value value, const std::array<Key, N>& keys, std::bitset<Slots> required,
                   OnField&& on_field) {
    simdjson::ondemand::object object;
    if (value.get_object().get(object)) return cursor.invalid_type("expected a map");
    std::bitset<Slots> seen;
    const auto slot_name = [&](std::size_t slot) {
        for (const Key& key : keys)
            if (key.slot == slot) return key.name;
        return std::string_view{};
    };
    std::size_t next = 0;
    for (auto field_result : object) {
        simdjson::ondemand::field field;
        if (auto code = std::move(field_result).get(field)) return cursor.error(code);
        std::size_t index = N;
        if (next < N && raw_key_is(field.key().raw(), keys[next].name)) {
            index = next;
        } else {
            const auto key = cursor.key(field);
            if (!key) return key.error();
            for (index = 0; index < N && keys[index].name != *key; ++index) {
            }
        }
        if (index == N) {  // skipped with its value: files from newer versions open
            PW_TRY(cursor.check_skipped(field.value()));
            continue;
        }
        next = index + 1;
        const Key& match = keys[index];
        if (seen.test(match.slot))
            return cursor.error("duplicate field `" + std::string(slot_name(match.slot)) + "`");
        seen.set(match.slot);
        PW_TRY(on_field(match.slot, field.value()));
    }
    const auto missing = required & ~seen;
    for (std::size_t slot = 0; slot < Slots; ++slot)
        if (missing.test(slot)) return cursor.error("missing field `" + std::string(slot_name(slot)) + "`");
    return {};
}

// The input without a UTF-8 byte-order mark that some editors put first.
std::string_view without_byte_order_mark(std::string_view bytes);

// The message for a document that failed to read: where the text is not
// JSON at all, that problem, else what the reader found.
util::Error explain_failure(std::string_view input, util::Error reader_error);

// Parses a whole document whose root (an object unless told otherwise) is
// read by read_root(cursor, value), and requires that only white space
// follows it.
template <class T, class ReadRoot>
util::Result<T> parse_document(std::string_view bytes, ReadRoot&& read_root, Root root_kind = Root::Object) {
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
        if (document.current_location().get(rest) != simdjson::OUT_OF_BOUNDS) return cursor.error("trailing characters");
        return out;
    };
    auto result = read();
    if (!result) return explain_failure(input, result.error());
    return result;
}

}  // namespace io::json

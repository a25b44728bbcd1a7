#pragma once

// Strict JSON records over either of simdjson's parsers. The readers here
// are written once against a cursor, which walks one parser's values and
// turns problems into errors:
//
//   using Value = ...;                      // one parsed value
//   util::Error error(std::string_view what);
//   util::Error error(simdjson::error_code code);
//   util::Error invalid_type(std::string_view expected);  // "expected u32"
//   static bool is_null(Value& value);
//   // each(item) for every item of an array; not an array: invalid_type(expected).
//   Status for_each_item(Value value, std::string_view expected, Each&& each);
//   // on_known(index in keys, value) for every field of an object whose key
//   // is in `keys`; the others are skipped. Not an object: "expected a map".
//   Status for_each_field(Value value, const std::array<Key, N>& keys, OnKnown&& on_known);
//
// The values of both parsers answer get_string(), get_bool(), get_uint64(),
// get_int64() and get_double() alike, so the primitive readers use them
// directly. Records are read through their field tables (json_fields.h).

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "io/json_fields.h"
#include "model/enum_info.h"
#include "util/box.h"
#include "util/date.h"
#include "util/duration.h"
#include "util/result.h"

namespace io::json {

using util::Status;

// Propagates a failed Status out of the calling function.
#define PW_TRY(expression)                                                          \
    do {                                                                            \
        if (auto pw_status_ = (expression); !pw_status_) return pw_status_.error(); \
    } while (false)

// Whether two keys are the same text. Keys are a few bytes long: comparing
// them eight bytes at a time spares a call to memcmp for every field, which
// was a tenth of the time of reading a plan.
inline bool same_key(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    if (size < 8) {
        for (std::size_t i = 0; i < size; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    const auto word = [](std::string_view text, std::size_t at) {
        std::uint64_t value;
        std::memcpy(&value, text.data() + at, sizeof value);
        return value;
    };
    // The last word overlaps the one before it unless the size is a multiple of eight.
    for (std::size_t at = 0; at + 8 < size; at += 8)
        if (word(a, at) != word(b, at)) return false;
    return word(a, size - 8) == word(b, size - 8);
}

// Joins the parts of a failure's message. Out of line and cold, so that
// inlining the readers does not copy their failure paths too.
template <class... Parts>
[[gnu::cold, gnu::noinline]] std::string message_of(const Parts&... parts) {
    std::string message;
    (message.append(parts), ...);
    return message;
}

// The index of `name` in `keys`, or N when the record does not know it.
template <std::size_t N>
std::size_t key_index(const std::array<Key, N>& keys, std::string_view name) {
    std::size_t index = 0;
    while (index < N && !same_key(keys[index].name, name)) ++index;
    return index;
}

// A text as a view into the parser's buffer, valid until the next text is read.
template <class C>
Status read_text(C& cursor, typename C::Value value, std::string_view& out) {
    if (auto code = value.get_string().get(out)) {
        if (code == simdjson::INCORRECT_TYPE) return cursor.invalid_type("expected a string");
        return cursor.error(code);
    }
    return {};
}

template <class C>
Status read(C& cursor, typename C::Value value, std::string& out) {
    std::string_view text;
    PW_TRY(read_text(cursor, value, text));
    out.assign(text);
    return {};
}

template <class C>
Status read(C& cursor, typename C::Value value, bool& out) {
    if (value.get_bool().get(out)) return cursor.invalid_type("expected a boolean");
    return {};
}

template <class C, class Unsigned>
Status read_unsigned(C& cursor, typename C::Value value, Unsigned& out, std::string_view expected) {
    std::uint64_t number = 0;
    if (value.get_uint64().get(number) || number > std::numeric_limits<Unsigned>::max())
        return cursor.invalid_type(expected);
    out = static_cast<Unsigned>(number);
    return {};
}

template <class C>
Status read(C& cursor, typename C::Value value, std::uint8_t& out) {
    return read_unsigned(cursor, value, out, "expected u8");
}
template <class C>
Status read(C& cursor, typename C::Value value, std::uint32_t& out) {
    return read_unsigned(cursor, value, out, "expected u32");
}
template <class C>
Status read(C& cursor, typename C::Value value, std::uint64_t& out) {
    return read_unsigned(cursor, value, out, "expected u64");
}

template <class C>
Status read(C& cursor, typename C::Value value, std::int64_t& out) {
    if (value.get_int64().get(out)) return cursor.invalid_type("expected i64");
    return {};
}

template <class C>
Status read(C& cursor, typename C::Value value, double& out) {
    if (value.get_double().get(out) || !std::isfinite(out)) return cursor.invalid_type("expected a number");
    return {};
}

template <class C>
Status read(C& cursor, typename C::Value value, float& out) {
    double number = 0;
    PW_TRY(read(cursor, value, number));
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        return cursor.invalid_type("expected f32");
    out = static_cast<float>(number);
    return {};
}

// A duration is the pair [seconds, nanoseconds].
template <class C>
Status read(C& cursor, typename C::Value value, util::Duration& out) {
    static constexpr std::string_view kExpected = "expected a duration [seconds, nanoseconds]";
    std::int64_t parts[2] = {0, 0};
    std::size_t count = 0;
    PW_TRY(cursor.for_each_item(value, kExpected, [&](typename C::Value item) -> Status {
        if (count == 2) return cursor.error(message_of("invalid length, ", kExpected));
        PW_TRY(read(cursor, item, parts[count]));
        ++count;
        return {};
    }));
    if (count != 2) return cursor.error(message_of("invalid length ", std::to_string(count), ", ", kExpected));
    const auto duration = util::Duration::from_parts(parts[0], parts[1]);
    if (!duration) return cursor.error("invalid value: duration out of range");
    out = *duration;
    return {};
}

// A date is the text YYYY-MM-DD.
template <class C>
Status read(C& cursor, typename C::Value value, util::Date& out) {
    std::string_view text;
    PW_TRY(read_text(cursor, value, text));
    const auto date = util::parse_iso_date(text);
    if (!date) return cursor.error(message_of("input contains invalid characters or is not a date: `", text, "`"));
    out = *date;
    return {};
}

// Fails with the accepted spellings listed, as "unknown variant `X`,
// expected one of `A`, `B`".
template <class E, class C>
[[gnu::cold, gnu::noinline]] util::Error unknown_variant(C& cursor, std::string_view text) {
    std::string message = "unknown variant `" + std::string(text) + "`, expected one of ";
    bool first = true;
    const auto add = [&](std::string_view spelling) {
        if (!first) message += ", ";
        first = false;
        message += "`" + std::string(spelling) + "`";
    };
    for (const auto& entry : model::enum_entries<E>()) {
        add(entry.json);
        if (!entry.legacy_json.empty()) add(entry.legacy_json);
    }
    return cursor.error(message);
}

template <class C, class E>
requires std::is_enum_v<E> Status read(C& cursor, typename C::Value value, E& out) {
    std::string_view text;
    PW_TRY(read_text(cursor, value, text));
    if (const auto parsed = model::parse_json_spelling<E>(text)) {
        out = *parsed;
        return {};
    }
    return unknown_variant<E>(cursor, text);
}

template <class C, class T>
Status read(C& cursor, typename C::Value value, std::optional<T>& out) {
    if (C::is_null(value)) {
        out.reset();
        return {};
    }
    T inner{};
    PW_TRY(read(cursor, value, inner));
    out = std::move(inner);
    return {};
}

inline constexpr std::size_t kFirstListRoom = 4;

template <class C, class T>
Status read(C& cursor, typename C::Value value, std::vector<T>& out) {
    out.clear();
    return cursor.for_each_item(value, "expected a sequence", [&](typename C::Value item) {
        // Most lists hold a few items: room for them at once spares the
        // first regrowths.
        if (out.capacity() == 0) out.reserve(kFirstListRoom);
        return read(cursor, item, out.emplace_back());
    });
}

// A record held behind a Box is read into the Box's own value.
template <class C, class T>
Status read(C& cursor, typename C::Value value, util::Box<T>& out) {
    return read(cursor, value, out.edit());
}

// One member, read as its field says.
template <class C, class R, class Member, class Reader>
Status read_member(C& cursor, typename C::Value value, R& out, const Field<R, Member, Reader>& field) {
    if constexpr (std::is_void_v<Reader>)
        return read(cursor, value, out.*field.member);
    else
        return Reader::read(cursor, value, out.*field.member);
}

// The member of the field at `slot` in the record's table. A switch rather
// than a chain of ifs: the compiler sees every case from the start and sends
// each read's success straight back into the loop over the keys, which a
// chain it turns into a switch only late does not get. That chain made
// walking a plan's tree a tenth slower.
template <class C, class R>
Status read_slot(C& cursor, typename C::Value value, R& out, std::size_t slot) {
    constexpr std::size_t size = FieldKeys<R>::size;
    static_assert(size <= 16, "a record with more fields needs more cases here");
#define PW_READ_SLOT(I)                                                                                   \
    case I:                                                                                               \
        if constexpr (I < size) return read_member(cursor, value, out, std::get<I>(FieldKeys<R>::table)); \
        break;
    // The cases as a table.
    // clang-format off
    switch (slot) {
        PW_READ_SLOT(0) PW_READ_SLOT(1) PW_READ_SLOT(2) PW_READ_SLOT(3)
        PW_READ_SLOT(4) PW_READ_SLOT(5) PW_READ_SLOT(6) PW_READ_SLOT(7)
        PW_READ_SLOT(8) PW_READ_SLOT(9) PW_READ_SLOT(10) PW_READ_SLOT(11)
        PW_READ_SLOT(12) PW_READ_SLOT(13) PW_READ_SLOT(14) PW_READ_SLOT(15)
    }
    // clang-format on
#undef PW_READ_SLOT
    // Slots come from the record's own keys.
    __builtin_unreachable();
}

// Reads an object key by key in whatever order the file has them, each known
// key into its member. Unknown keys are skipped; a key given twice, an old
// key beside the current one included, and a missing required key fail,
// named by the field's current key.
template <class C, Record R>
Status read(C& cursor, typename C::Value value, R& out) {
    using Table = FieldKeys<R>;
    std::uint64_t seen = 0;
    PW_TRY(cursor.for_each_field(value, Table::keys, [&](std::size_t index, typename C::Value field) -> Status {
        const std::size_t slot = Table::keys[index].slot;
        const std::uint64_t bit = std::uint64_t{1} << slot;
        if (seen & bit) return cursor.error(message_of("duplicate field `", Table::keys[slot].name, "`"));
        seen |= bit;
        return read_slot(cursor, field, out, slot);
    }));
    if (const std::uint64_t missing = Table::required & ~seen)
        return cursor.error(message_of("missing field `", Table::keys[std::countr_zero(missing)].name, "`"));
    return {};
}

}  // namespace io::json

#pragma once

// One table per record names each of its JSON keys once, with the member the
// key holds and whether a file may leave the key out. The reader
// (json_records.h) and the writer (json_record_writer.h) both walk the same
// table, so a key cannot be read under one spelling and written under
// another, and the check for missing keys follows the keys themselves.
//
// A record's table is a specialisation
//
//   template <> struct Fields<model::Competition> {
//       static constexpr auto table = std::tuple{
//           required("m_name", &model::Competition::m_name),
//           defaulted("m_disciplines", &model::Competition::m_disciplines)};
//   };
//
// listing the keys in the order they are written.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace io::json {

// What reading does when a file lacks a key.
enum class IfMissing : bool {
    Fail,         // "missing field" naming the key
    KeepDefault,  // the member keeps the value the record is built with
};

// One key of a record. Reader is void where the member's type reads as
// every value of that type does, or a type whose static
// read(cursor, value, member) reads a file form of its own.
template <class R, class Member, class Reader = void>
struct Field {
    std::string_view key;
    Member R::*member;
    IfMissing if_missing;
    // The key older files used for the same member: still read, never written.
    std::string_view old_key = {};

    constexpr Field also_read_from(std::string_view older_key) const { return {key, member, if_missing, older_key}; }

    template <class OtherReader>
    constexpr Field<R, Member, OtherReader> read_with() const {
        return {key, member, if_missing, old_key};
    }
};

template <class R, class Member>
constexpr Field<R, Member> required(std::string_view key, Member R::*member) {
    return {key, member, IfMissing::Fail};
}

template <class R, class Member>
constexpr Field<R, Member> defaulted(std::string_view key, Member R::*member) {
    return {key, member, IfMissing::KeepDefault};
}

// Specialised beside each record's table; see the top of this file.
template <class T>
struct Fields;

template <class T>
concept Record = requires {
    Fields<T>::table;
};

// One key a record accepts, with the field it fills: its index in the table.
struct Key {
    std::string_view name;
    std::uint8_t slot = 0;
};

// What the reader needs of a table, worked out once when compiling.
template <Record T>
struct FieldKeys {
    static constexpr const auto& table = Fields<T>::table;
    static constexpr std::size_t size = std::tuple_size_v<std::remove_cvref_t<decltype(table)>>;

    // Every key in table order, so that a field's key sits at its slot, then
    // the old keys. Files written by the program list the keys in table
    // order, which the cursors use to guess each next key.
    static constexpr auto keys = [] {
        constexpr std::size_t old_keys =
            std::apply([](const auto&... field) { return (std::size_t{0} + ... + !field.old_key.empty()); }, table);
        std::array<Key, size + old_keys> keys{};
        std::size_t old_at = size;
        std::uint8_t slot = 0;
        std::apply(
            [&](const auto&... field) {
                ((keys[slot] = Key{field.key, slot},
                  field.old_key.empty() ? void() : void(keys[old_at++] = Key{field.old_key, slot}), ++slot),
                 ...);
            },
            table);
        return keys;
    }();

    // One bit per slot whose key a file must hold.
    static constexpr std::uint64_t required = [] {
        std::uint64_t bits = 0;
        std::uint64_t bit = 1;
        std::apply(
            [&](const auto&... field) { ((bits |= field.if_missing == IfMissing::Fail ? bit : 0, bit <<= 1), ...); },
            table);
        return bits;
    }();
};

}  // namespace io::json

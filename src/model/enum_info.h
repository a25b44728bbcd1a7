#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace model {

// One row of an enumeration's table: its value, the spelling stored in files,
// an older spelling still accepted on reading (empty when none) and the text
// shown to the user.
template <class E>
struct EnumEntry {
    E value;
    std::string_view json;
    std::string_view display;
    std::string_view legacy_json = {};
};

// Specialised next to each enumeration with `static constexpr std::array
// entries` in declaration order; the generic functions below serve them all.
template <class E>
struct EnumInfo;

// The entries of an enumeration never stored in a file: each value's one
// text is both its spelling and what the window shows.
template <class E, std::size_t N>
constexpr std::array<EnumEntry<E>, N> shown_only(const std::pair<E, std::string_view> (&texts)[N]) {
    std::array<EnumEntry<E>, N> entries{};
    for (std::size_t i = 0; i < N; ++i) entries[i] = {texts[i].first, texts[i].second, texts[i].second};
    return entries;
}

template <class E>
constexpr std::span<const EnumEntry<E>> enum_entries() {
    return EnumInfo<E>::entries;
}

template <class E>
constexpr const EnumEntry<E>& enum_entry(E value) {
    return EnumInfo<E>::entries[static_cast<std::size_t>(value)];
}

template <class E>
constexpr std::string_view to_json_spelling(E value) {
    return enum_entry(value).json;
}

template <class E>
constexpr std::string_view display_text(E value) {
    return enum_entry(value).display;
}

template <class E>
constexpr auto all_values() {
    std::array<E, EnumInfo<E>::entries.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = EnumInfo<E>::entries[i].value;
    return values;
}

template <class E>
constexpr std::optional<E> parse_json_spelling(std::string_view text) {
    for (const auto& entry : EnumInfo<E>::entries)
        if (entry.json == text || (!entry.legacy_json.empty() && entry.legacy_json == text)) return entry.value;
    return std::nullopt;
}

}  // namespace model

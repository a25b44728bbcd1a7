#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace util {

// The whole text as an unsigned decimal number: digits only, no sign, no
// blanks, no overflow; nothing otherwise.
template <class Unsigned>
std::optional<Unsigned> parse_unsigned(std::string_view text) {
    Unsigned value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// As parse_unsigned, but one leading "+" is allowed, as people write it
// ("+180").
template <class Unsigned>
std::optional<Unsigned> parse_unsigned_allowing_plus(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    return parse_unsigned<Unsigned>(text);
}

}  // namespace util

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

}  // namespace util

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace util {

// One code point read from the front of UTF-8 text: its value and how many
// bytes it took. Nothing for a malformed or truncated sequence, an overlong
// form, a surrogate or a value above U+10FFFF.
struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0;
};
std::optional<CodePoint> decode_utf8(std::string_view text);

void append_utf8(std::string& out, char32_t code_point);

bool is_valid_utf8(std::string_view text);

// The text with every malformed sequence replaced by U+FFFD, for showing
// bytes that are not UTF-8 (a path from the file system, for example).
std::string to_valid_utf8(std::string_view text);

// The upper-case form of one code point, which can be several code points
// ("ß" gives "SS"), as UTF-8.
std::string upper_case_utf8(char32_t code_point);

}  // namespace util

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace util {

// One step through UTF-8 text: a whole character, or the bytes that cannot
// start or finish one.
struct Utf8Step {
    enum class Kind {
        // `length` bytes form one character.
        Valid,
        // The `length` bytes at the place do not form a character (a byte
        // that cannot start one, or the start of a sequence that a wrong
        // byte breaks off; that byte is not counted).
        Invalid,
        // The text ends inside a character that began well.
        Truncated,
    };
    Kind kind = Kind::Valid;
    std::size_t length = 1;
};

// The character at `at` (which must be inside the text). Overlong forms,
// surrogates and values beyond U+10FFFF are invalid.
Utf8Step utf8_step(std::string_view text, std::size_t at);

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

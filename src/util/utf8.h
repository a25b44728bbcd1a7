#pragma once

#include <cstddef>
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

}  // namespace util

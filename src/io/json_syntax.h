#pragma once

// A strict check of JSON syntax that says in words where a text stops being
// JSON. The record readers skip the values of keys they do not know without
// looking inside them; this check covers those values, and gives a broken
// file a message a user can act on.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace io::json {

struct SyntaxError {
    // Where in the text the problem is, counted in bytes.
    std::size_t offset = 0;
    std::string what;
};

// The first problem of a text that must be exactly one JSON value with
// nothing but white space around it.
std::optional<SyntaxError> find_syntax_error(std::string_view text);

}  // namespace io::json

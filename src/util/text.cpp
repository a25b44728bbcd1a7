#include "util/text.h"

#include <charconv>

namespace util {

namespace {

// Every character Unicode counts as white space, UTF-8 encoded. Text pasted
// from web pages and word processors brings no-break and thin spaces along.
constexpr std::string_view kWhiteSpace[] = {
    " ",
    "\t",
    "\n",
    "\v",
    "\f",
    "\r",
    "\xC2\x85",
    "\xC2\xA0",
    "\xE1\x9A\x80",
    "\xE2\x80\x80",
    "\xE2\x80\x81",
    "\xE2\x80\x82",
    "\xE2\x80\x83",
    "\xE2\x80\x84",
    "\xE2\x80\x85",
    "\xE2\x80\x86",
    "\xE2\x80\x87",
    "\xE2\x80\x88",
    "\xE2\x80\x89",
    "\xE2\x80\x8A",
    "\xE2\x80\xA8",
    "\xE2\x80\xA9",
    "\xE2\x80\xAF",
    "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

// The byte length of the white-space character the text starts (or ends)
// with, 0 when there is none. A lead byte is never part of another
// character, so matching the encoded bytes at the end is safe.
std::size_t white_space_at(std::string_view text, bool at_end) {
    for (const std::string_view space : kWhiteSpace)
        if (at_end ? text.ends_with(space) : text.starts_with(space)) return space.size();
    return 0;
}

}  // namespace

std::string_view trim(std::string_view text) {
    while (const std::size_t length = white_space_at(text, false)) text.remove_prefix(length);
    while (const std::size_t length = white_space_at(text, true)) text.remove_suffix(length);
    return text;
}

std::string shortest_decimal(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc{}) return "0";
    return std::string(buffer, end);
}

}  // namespace util

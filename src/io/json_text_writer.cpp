#include "io/json_text_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include <fmt/format.h>

#include "util/utf8.h"

namespace io::json {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr char kHexDigits[] = "0123456789abcdef";

// Per byte: whether it is copied as it is, as printable ASCII but the quote
// and the backslash is.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

bool is_plain(char c) { return kPlain[static_cast<unsigned char>(c)]; }

// Whether any of the eight bytes of `word` is not plain: below 0x20, a
// quote, a backslash or from 0x80 on. Each test sets the high bit of some
// byte exactly when one of the bytes matches.
bool has_byte_to_escape(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    const auto has_zero_byte = [&](std::uint64_t v) { return (v - kOnes) & ~v & kHighBits; };
    const std::uint64_t below_space = (word - kOnes * 0x20) & ~word & kHighBits;
    return (below_space | has_zero_byte(word ^ (kOnes * '"')) | has_zero_byte(word ^ (kOnes * '\\')) |
            (word & kHighBits)) != 0;
}

// The end of the run of plain bytes from `at` on, found eight bytes at a
// time: escaping is most of the time of saving a plan.
std::size_t end_of_plain_run(std::string_view text, std::size_t at) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    const auto word_at = [&](std::size_t from) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + from, kWord);
        return word;
    };
    while (at + kWord <= text.size() && !has_byte_to_escape(word_at(at))) at += kWord;
    // The last bytes as the end of a word that overlaps bytes already seen.
    if (at + kWord > text.size() && text.size() >= kWord && !has_byte_to_escape(word_at(text.size() - kWord)))
        return text.size();
    while (at < text.size() && is_plain(text[at])) ++at;
    return at;
}

void append_escaped(std::string& out, std::string_view text) {
    out += '"';
    std::size_t at = 0;
    while (at < text.size()) {
        // Nearly every text is plain: its runs go in at once.
        const std::size_t plain_end = end_of_plain_run(text, at);
        out.append(text.data() + at, plain_end - at);
        at = plain_end;
        if (at == text.size()) break;
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            const util::Utf8Step step = util::utf8_step(text, at);
            if (step.kind == util::Utf8Step::Kind::Valid)
                out.append(text.substr(at, step.length));
            else
                out += kReplacementCharacter;
            at += step.length;
            continue;
        }
        ++at;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHexDigits[c >> 4];
                    out += kHexDigits[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

template <class Integer>
void append_integer(std::string& out, Integer number) {
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, end);
}

}  // namespace

void Writer::new_line() {
    if (m_indent < 0) return;
    m_text += '\n';
    m_text.append(m_depth * static_cast<std::size_t>(m_indent), ' ');
}

void Writer::before_item() {
    if (m_depth == 0) return;
    if (m_has_items) m_text += ',';
    m_has_items = true;
    new_line();
}

void Writer::before_value() {
    if (m_after_key) {
        m_after_key = false;
        return;
    }
    before_item();
}

void Writer::key(std::string_view name) {
    before_item();
    append_escaped(m_text, name);
    m_text += m_indent < 0 ? ":" : ": ";
    m_after_key = true;
}

void Writer::open(char bracket) {
    before_value();
    m_text += bracket;
    ++m_depth;
    m_has_items = false;
}

void Writer::close(char bracket) {
    const bool had_items = m_has_items;
    --m_depth;
    if (had_items) new_line();
    m_text += bracket;
    // The array or object just closed is an item of the one around it.
    m_has_items = true;
}

void Writer::value(std::string_view text) {
    before_value();
    append_escaped(m_text, text);
}

void Writer::value(bool flag) {
    before_value();
    m_text += flag ? "true" : "false";
}

void Writer::value(std::uint64_t number) {
    before_value();
    append_integer(m_text, number);
}

void Writer::value(std::int64_t number) {
    before_value();
    append_integer(m_text, number);
}

void Writer::decimal(double number, int places) {
    if (!std::isfinite(number)) return null();
    before_value();
    const std::size_t start = m_text.size();
    fmt::format_to(std::back_inserter(m_text), "{:.{}f}", number, places);
    // A small negative number rounds to "-0.0", which reads as a sign error.
    if (m_text.find_first_not_of("-0.", start) == std::string::npos && m_text[start] == '-') m_text.erase(start, 1);
}

void Writer::value(const util::Duration& duration) {
    begin_array();
    value(duration.seconds());
    value(duration.nanos());
    end_array();
}

void Writer::null() {
    before_value();
    m_text += "null";
}

}  // namespace io::json

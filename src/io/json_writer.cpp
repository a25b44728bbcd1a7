#include "io/json_writer.h"

#include <charconv>

#include "util/utf8.h"

namespace io::json {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr char kHexDigits[] = "0123456789abcdef";

void append_escaped(std::string& out, std::string_view text) {
    out += '"';
    std::size_t at = 0;
    while (at < text.size()) {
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
    m_text.append(m_has_items.size() * static_cast<std::size_t>(m_indent), ' ');
}

void Writer::before_item() {
    if (m_has_items.empty()) return;
    if (m_has_items.back()) m_text += ',';
    m_has_items.back() = true;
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
    m_has_items.push_back(false);
}

void Writer::close(char bracket) {
    const bool had_items = m_has_items.back();
    m_has_items.pop_back();
    if (had_items) new_line();
    m_text += bracket;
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

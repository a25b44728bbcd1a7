#include "io/json_syntax.h"

#include <vector>

#include "util/utf8.h"

namespace io::json {
namespace {

constexpr const char* kEndsInValue = "the file ends in the middle of a value";

bool is_white_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex_digit(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Walks the text once, keeping the open arrays and objects on a stack of its
// own so that deep nesting costs memory, not the call stack.
class Checker {
public:
    explicit Checker(std::string_view text) : m_text(text) {}

    // What the text must hold next.
    enum class Next { Value, Key, AfterValue };

    std::optional<SyntaxError> check() {
        skip_white_space();
        if (at_end()) return fail("EOF while parsing a value");
        for (Next next = Next::Value;;) {
            skip_white_space();
            if (next == Next::AfterValue && m_open.empty()) break;
            if (at_end()) return fail(kEndsInValue);
            switch (next) {
                case Next::Value:
                    if (peek() == '[' || peek() == '{') {
                        next = open_container();
                    } else {
                        if (!scalar()) return m_error;
                        next = Next::AfterValue;
                    }
                    break;
                case Next::Key:
                    if (!key()) return m_error;
                    next = Next::Value;
                    break;
                case Next::AfterValue: {
                    const char close = m_open.back() == '[' ? ']' : '}';
                    if (peek() == close) {
                        ++m_at;
                        m_open.pop_back();
                    } else if (peek() == ',') {
                        ++m_at;
                        next = close == ']' ? Next::Value : Next::Key;
                    } else {
                        return fail(close == ']' ? "expected `,` or `]`" : "expected `,` or `}`");
                    }
                    break;
                }
            }
        }
        if (!at_end()) return fail("trailing characters");
        return std::nullopt;
    }

private:
    bool at_end() const { return m_at >= m_text.size(); }
    char peek() const { return m_text[m_at]; }
    unsigned char byte(std::size_t at) const { return static_cast<unsigned char>(m_text[at]); }

    void skip_white_space() {
        while (!at_end() && is_white_space(peek())) ++m_at;
    }

    std::optional<SyntaxError> fail(std::string what) {
        m_error = SyntaxError{m_at, std::move(what)};
        return m_error;
    }
    bool stop(std::string what) {
        fail(std::move(what));
        return false;
    }

    // An array or object: an empty one is taken whole, the members of any
    // other are walked by the main loop.
    Next open_container() {
        const char open = peek();
        const char close = open == '[' ? ']' : '}';
        ++m_at;
        skip_white_space();
        if (!at_end() && peek() == close) {
            ++m_at;
            return Next::AfterValue;
        }
        m_open.push_back(open);
        return open == '[' ? Next::Value : Next::Key;
    }

    bool scalar() {
        switch (peek()) {
            case '"': return text();
            case 't': return literal("true");
            case 'f': return literal("false");
            case 'n': return literal("null");
            default:
                if (peek() == '-' || is_digit(peek())) return number();
                return stop("expected a value");
        }
    }

    // A member's key and its colon.
    bool key() {
        if (peek() != '"') return stop("expected a key in double quotes");
        if (!text()) return false;
        skip_white_space();
        if (at_end()) return stop(kEndsInValue);
        if (peek() != ':') return stop("expected `:`");
        ++m_at;
        return true;
    }

    bool literal(std::string_view word) {
        for (std::size_t i = 0; i < word.size(); ++i, ++m_at) {
            if (at_end()) return stop(kEndsInValue);
            if (peek() != word[i]) return stop("expected `true`, `false` or `null`");
        }
        return true;
    }

    bool digits() {
        if (at_end()) return stop(kEndsInValue);
        if (!is_digit(peek())) return stop("invalid number");
        while (!at_end() && is_digit(peek())) ++m_at;
        return true;
    }

    bool number() {
        if (peek() == '-') ++m_at;
        if (at_end()) return stop(kEndsInValue);
        if (peek() == '0') {
            ++m_at;
            if (!at_end() && is_digit(peek())) return stop("invalid number: leading zero");
        } else if (!digits()) {
            return false;
        }
        if (!at_end() && peek() == '.') {
            ++m_at;
            if (!digits()) return false;
        }
        if (!at_end() && (peek() == 'e' || peek() == 'E')) {
            ++m_at;
            if (!at_end() && (peek() == '+' || peek() == '-')) ++m_at;
            if (!digits()) return false;
        }
        return true;
    }

    // The four hex digits of a \u escape, with m_at on the `u`.
    bool unicode_escape(unsigned& code) {
        code = 0;
        for (int i = 0; i < 4; ++i) {
            ++m_at;
            if (at_end()) return stop(kEndsInValue);
            if (!is_hex_digit(peek())) return stop("invalid escape in a text");
            const char c = peek();
            code = code * 16 + static_cast<unsigned>(is_digit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
        }
        ++m_at;
        return true;
    }

    bool escape() {
        ++m_at;  // the backslash
        if (at_end()) return stop(kEndsInValue);
        const char c = peek();
        if (std::string_view("\"\\/bfnrt").find(c) != std::string_view::npos) {
            ++m_at;
            return true;
        }
        if (c != 'u') return stop("invalid escape in a text");
        const std::size_t start = m_at - 1;
        unsigned code = 0;
        if (!unicode_escape(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) {
            m_at = start;
            return stop("lone surrogate in a text");
        }
        if (code < 0xD800 || code > 0xDBFF) return true;
        // A high surrogate must be followed by the escape of a low one.
        if (at_end() || (peek() == '\\' && m_at + 1 == m_text.size())) return stop(kEndsInValue);
        if (peek() != '\\' || m_text[m_at + 1] != 'u') {
            m_at = start;
            return stop("lone surrogate in a text");
        }
        ++m_at;
        if (!unicode_escape(code)) return false;
        if (code < 0xDC00 || code > 0xDFFF) {
            m_at = start;
            return stop("lone surrogate in a text");
        }
        return true;
    }

    bool utf8_character() {
        const util::Utf8Step step = util::utf8_step(m_text, m_at);
        switch (step.kind) {
            case util::Utf8Step::Kind::Valid: m_at += step.length; return true;
            case util::Utf8Step::Kind::Truncated: m_at = m_text.size(); return stop(kEndsInValue);
            case util::Utf8Step::Kind::Invalid: break;
        }
        return stop("invalid UTF-8 in a text");
    }

    bool text() {
        ++m_at;  // the opening quote
        for (;;) {
            if (at_end()) return stop(kEndsInValue);
            const unsigned char c = byte(m_at);
            if (c == '"') {
                ++m_at;
                return true;
            }
            if (c == '\\') {
                if (!escape()) return false;
            } else if (c < 0x20) {
                return stop("control character in a text; it must be escaped");
            } else if (c >= 0x80) {
                if (!utf8_character()) return false;
            } else {
                ++m_at;
            }
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    std::vector<char> m_open;
    std::optional<SyntaxError> m_error;
};

}  // namespace

std::optional<SyntaxError> find_syntax_error(std::string_view text) { return Checker(text).check(); }

}  // namespace io::json

/*
 * Turns failures of the On-Demand reader into one-line messages that end with a line and column. A
 * Cursor method starts from a simdjson code, a text or a pointer into the buffer; the pointer
 * becomes a byte offset, and the offset a position by counting newlines from the start. That count
 * runs only when a message is built, so reading a good document does not pay for it. Pointers have
 * meaning only within the buffer the document iterates.
 */
#include "io/json_read.h"

#include "io/json_syntax.h"

#include <algorithm>

namespace io::json {
namespace {

std::string describe(simdjson::error_code code) {
    switch (code) {
        case simdjson::EMPTY: return "EOF while parsing a value";
        case simdjson::UTF8_ERROR: return "invalid UTF-8 in the text";
        case simdjson::DEPTH_ERROR: return "recursion limit exceeded";
        case simdjson::INCOMPLETE_ARRAY_OR_OBJECT:
        case simdjson::TAPE_ERROR: return "EOF while parsing or malformed structure";
        case simdjson::NUMBER_ERROR:
        case simdjson::NUMBER_OUT_OF_RANGE: return "invalid number";
        case simdjson::STRING_ERROR:
        case simdjson::UNCLOSED_STRING:
        case simdjson::UNESCAPED_CHARS: return "invalid string";
        case simdjson::T_ATOM_ERROR:
        case simdjson::F_ATOM_ERROR:
        case simdjson::N_ATOM_ERROR: return "expected value";
        case simdjson::CAPACITY: return "document too large";
        default: return simdjson::error_message(code);
    }
}

// A position with its column counted from 0, in bytes since the last newline; at() adds the 1 when
// printing.
struct LineColumn {
    std::size_t line = 1;
    std::size_t column = 0;
};

LineColumn line_column(std::string_view input, std::size_t offset) {
    LineColumn where;
    offset = std::min(offset, input.size());
    for (std::size_t i = 0; i < offset; ++i) {
        if (input[i] == '\n') {
            ++where.line;
            where.column = 0;
        } else {
            ++where.column;
        }
    }
    return where;
}

// Columns count from 1, as editors show them.
std::string at(std::string_view input, std::size_t offset) {
    const LineColumn where = line_column(input, offset);
    return " at line " + std::to_string(where.line) + " column " + std::to_string(where.column + 1);
}

util::Error error_at_offset(std::string_view input, std::size_t offset, std::string_view what) {
    return util::Error{std::string(what) + at(input, offset)};
}

}  // namespace

// A null pointer or one outside the input names the end of the input; one just past the last byte
// is accepted.
util::Error Cursor::error_at(const char* position, std::string_view what) const {
    std::size_t offset = m_input.size();
    if (position >= m_input.data() && position <= m_input.data() + m_input.size())
        offset = static_cast<std::size_t>(position - m_input.data());
    return error_at_offset(m_input, offset, what);
}

util::Error Cursor::error(std::string_view what) const {
    const char* position = nullptr;
    // The lookup fails once the document is used up; null then makes error_at name the end.
    if (m_document->current_location().get(position)) position = nullptr;
    return error_at(position, what);
}

Status Cursor::check_skipped(Value value) const {
    simdjson::ondemand::json_type type;
    if (auto code = value.type().get(type)) return error(code);
    std::string_view raw;
    simdjson::error_code code = simdjson::SUCCESS;
    if (type == simdjson::ondemand::json_type::array) {
        simdjson::ondemand::array array;
        code = value.get_array().get(array);
        // Taking the raw text moves the parser past the whole array. The text is a view into the
        // input, which lets a problem's offset in it be turned back into a pointer for error_at.
        if (!code) code = array.raw_json().get(raw);
    } else if (type == simdjson::ondemand::json_type::object) {
        simdjson::ondemand::object object;
        code = value.get_object().get(object);
        if (!code) code = object.raw_json().get(raw);
    } else {
        raw = value.raw_json_token();
    }
    if (code) return error(code);
    if (const auto problem = find_syntax_error(raw)) return error_at(raw.data() + problem->offset, problem->what);
    return {};
}

Status Cursor::require_root(Root root) const {
    simdjson::ondemand::json_type type;
    if (auto code = m_document->type().get(type)) return error(code);
    const bool object = root == Root::Object;
    if (type == (object ? simdjson::ondemand::json_type::object : simdjson::ondemand::json_type::array)) return {};
    // Points at the first byte that is not white space: two spaces before a "[" give column 3.
    const auto start = m_input.find_first_not_of(" \t\r\n");
    return error_at_offset(m_input, start == std::string_view::npos ? 0 : start,
                           object ? "the file must hold a JSON object" : "the text must hold a JSON array");
}

std::string_view without_byte_order_mark(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return bytes;
}

util::Error explain_failure(std::string_view input, util::Error reader_error) {
    if (const auto problem = find_syntax_error(input)) return error_at_offset(input, problem->offset, problem->what);
    return reader_error;
}

util::Error Cursor::error(simdjson::error_code code) const { return error(describe(code)); }

util::Error Cursor::error_before_start(simdjson::error_code code) const {
    // Nothing was iterated yet: the problem is somewhere in the text, and the
    // end of the meaningful input is the most helpful place to point at.
    const auto last = m_input.find_last_not_of(" \t\r\n");
    // The offset just past the last meaningful byte: four bytes followed by blanks give column 5.
    return error_at_offset(m_input, last == std::string_view::npos ? 0 : last + 1, describe(code));
}

util::Error Cursor::invalid_type(std::string_view expected) const {
    return error("invalid type: " + std::string(expected));
}

// An error counts as not null, so the optional reader goes on to read the inner value.
bool Cursor::is_null(Value& value) {
    bool null = false;
    return !value.is_null().get(null) && null;
}

util::Result<std::string_view> Cursor::key(simdjson::ondemand::field& field) const {
    const char* const start = field.key().raw();
    const char* const limit = m_input.data() + m_input.size();
    const char* end = start;
    while (end < limit && *end != '"' && *end != '\\') ++end;
    if (end < limit && *end == '"') return std::string_view(start, static_cast<std::size_t>(end - start));
    std::string_view unescaped;
    if (auto code = field.unescaped_key().get(unescaped)) return error(code);
    return unescaped;
}

}  // namespace io::json

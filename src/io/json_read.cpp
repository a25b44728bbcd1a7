#include "io/json_read.h"

#include "io/json_syntax.h"

#include <cmath>
#include <limits>

namespace io::json {
namespace {

std::string describe(simdjson::error_code code) {
    switch (code) {
        case simdjson::EMPTY:
            return "EOF while parsing a value";
        case simdjson::UTF8_ERROR:
            return "invalid UTF-8 in the text";
        case simdjson::DEPTH_ERROR:
            return "recursion limit exceeded";
        case simdjson::INCOMPLETE_ARRAY_OR_OBJECT:
        case simdjson::TAPE_ERROR:
            return "EOF while parsing or malformed structure";
        case simdjson::NUMBER_ERROR:
        case simdjson::NUMBER_OUT_OF_RANGE:
            return "invalid number";
        case simdjson::STRING_ERROR:
        case simdjson::UNCLOSED_STRING:
        case simdjson::UNESCAPED_CHARS:
            return "invalid string";
        case simdjson::T_ATOM_ERROR:
        case simdjson::F_ATOM_ERROR:
        case simdjson::N_ATOM_ERROR:
            return "expected value";
        case simdjson::CAPACITY:
            return "document too large";
        default:
            return simdjson::error_message(code);
    }
}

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

util::Error Cursor::error_at(const char* position, std::string_view what) const {
    std::size_t offset = m_input.size();
    if (position >= m_input.data() && position <= m_input.data() + m_input.size())
        offset = static_cast<std::size_t>(position - m_input.data());
    return error_at_offset(m_input, offset, what);
}

util::Error Cursor::error(std::string_view what) const {
    const char* position = nullptr;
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
    return error_at_offset(m_input, last == std::string_view::npos ? 0 : last + 1, describe(code));
}

util::Error Cursor::invalid_type(std::string_view expected) const { return error("invalid type: " + std::string(expected)); }

util::Error unknown_variant(Cursor& cursor, std::string_view text, std::span<const std::string_view> accepted) {
    std::string message = "unknown variant `" + std::string(text) + "`, expected one of ";
    for (std::size_t i = 0; i < accepted.size(); ++i) {
        if (i > 0) message += ", ";
        message += "`" + std::string(accepted[i]) + "`";
    }
    return cursor.error(message);
}

bool is_null(Value& value) {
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

Status read_text(Cursor& cursor, Value value, std::string_view& out) {
    if (auto code = value.get_string().get(out)) {
        if (code == simdjson::INCORRECT_TYPE) return cursor.invalid_type("expected a string");
        return cursor.error(code);
    }
    return {};
}

Status read(Cursor& cursor, Value value, std::string& out) {
    std::string_view text;
    PW_TRY(read_text(cursor, value, text));
    out.assign(text);
    return {};
}

Status read(Cursor& cursor, Value value, bool& out) {
    if (value.get_bool().get(out)) return cursor.invalid_type("expected a boolean");
    return {};
}

namespace {

template <class Unsigned>
Status read_unsigned(Cursor& cursor, Value value, Unsigned& out, std::string_view type_name) {
    std::uint64_t number = 0;
    if (value.get_uint64().get(number) || number > std::numeric_limits<Unsigned>::max())
        return cursor.invalid_type("expected " + std::string(type_name));
    out = static_cast<Unsigned>(number);
    return {};
}

}  // namespace

Status read(Cursor& cursor, Value value, std::uint8_t& out) { return read_unsigned(cursor, value, out, "u8"); }
Status read(Cursor& cursor, Value value, std::uint32_t& out) { return read_unsigned(cursor, value, out, "u32"); }
Status read(Cursor& cursor, Value value, std::uint64_t& out) { return read_unsigned(cursor, value, out, "u64"); }

Status read(Cursor& cursor, Value value, std::int64_t& out) {
    if (value.get_int64().get(out)) return cursor.invalid_type("expected i64");
    return {};
}

Status read(Cursor& cursor, Value value, double& out) {
    if (value.get_double().get(out) || !std::isfinite(out)) return cursor.invalid_type("expected a number");
    return {};
}

Status read(Cursor& cursor, Value value, float& out) {
    double number = 0;
    PW_TRY(read(cursor, value, number));
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        return cursor.invalid_type("expected f32");
    out = static_cast<float>(number);
    return {};
}

Status read(Cursor& cursor, Value value, util::Duration& out) {
    simdjson::ondemand::array array;
    if (value.get_array().get(array)) return cursor.invalid_type("expected a duration [seconds, nanoseconds]");
    std::int64_t parts[2] = {0, 0};
    std::size_t count = 0;
    for (auto element : array) {
        Value item;
        if (auto code = element.get(item)) return cursor.error(code);
        if (count == 2) return cursor.error("invalid length, expected a duration [seconds, nanoseconds]");
        PW_TRY(read(cursor, item, parts[count]));
        ++count;
    }
    if (count != 2) return cursor.error("invalid length " + std::to_string(count) + ", expected a duration [seconds, nanoseconds]");
    const auto duration = util::Duration::from_parts(parts[0], parts[1]);
    if (!duration) return cursor.error("invalid value: duration out of range");
    out = *duration;
    return {};
}

Status read(Cursor& cursor, Value value, util::Date& out) {
    std::string_view text;
    PW_TRY(read_text(cursor, value, text));
    const auto date = util::parse_iso_date(text);
    if (!date) return cursor.error("input contains invalid characters or is not a date: `" + std::string(text) + "`");
    out = *date;
    return {};
}

}  // namespace io::json

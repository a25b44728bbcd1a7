#pragma once

// Writing JSON text straight into a string, keys in the order the caller
// gives them. Plans are large and saved often; building a tree first took
// ten times as long as reading the file. Records are written through their
// field tables (json_record_writer.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/enum_info.h"
#include "util/date.h"
#include "util/duration.h"

namespace io::json {

class Writer {
public:
    // Compact (no spaces, no line breaks) unless an indent is given, which
    // puts every member and element on a line of its own.
    explicit Writer(int indent = -1) : m_indent(indent) {}

    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }
    // The key of the next value inside an object.
    void key(std::string_view name);

    // A JSON string. Invalid UTF-8 is replaced by U+FFFD rather than failing
    // the whole save.
    void value(std::string_view text);
    void value(const std::string& text) { value(std::string_view(text)); }
    void value(const char* text) { value(std::string_view(text)); }
    void value(bool flag);
    void value(std::uint64_t number);
    void value(std::int64_t number);
    void value(std::uint32_t number) { value(static_cast<std::uint64_t>(number)); }
    void value(std::uint8_t number) { value(static_cast<std::uint64_t>(number)); }
    void value(std::int32_t number) { value(static_cast<std::int64_t>(number)); }
    // A number with `places` digits after the point; null when it is not
    // finite, which JSON cannot write.
    void decimal(double number, int places);
    // A duration is the pair [seconds, nanoseconds]; a date the text YYYY-MM-DD.
    void value(const util::Duration& duration);
    void value(const util::Date& date) { value(std::string_view(util::format_iso_date(date))); }
    template <class E>
    requires std::is_enum_v<E>
    void value(E spelled) { value(model::to_json_spelling(spelled)); }
    template <class T>
    void value(const std::optional<T>& maybe) {
        if (maybe)
            value(*maybe);
        else
            null();
    }
    void null();

    // A key and its value, for the many objects written member by member.
    template <class T>
    void member(std::string_view name, const T& item) {
        key(name);
        value(item);
    }
    void decimal_member(std::string_view name, double number, int places) {
        key(name);
        decimal(number, places);
    }

    std::string take() { return std::move(m_text); }

private:
    void open(char bracket);
    void close(char bracket);
    // The separator and line break before a value in an array or a key in
    // an object.
    void before_item();
    void before_value();
    void new_line();

    int m_indent;
    std::string m_text;
    // How many arrays and objects are open, and whether the innermost has an
    // item yet: every one around it has, the one open inside it.
    std::size_t m_depth = 0;
    bool m_has_items = false;
    bool m_after_key = false;
};

}  // namespace io::json

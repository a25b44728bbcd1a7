#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/date.h"

// A small RFC 5545 writer for what the plan export needs: a named calendar
// of to-dos with a summary, a description and an optional all-day due date.
namespace ical {

struct Todo {
    std::string summary;
    std::string description;
    std::optional<util::Date> due;
};

struct Calendar {
    std::string name;
    std::vector<Todo> todos;
};

// Escapes a TEXT value: backslash, semicolon and comma get a backslash, a
// line break (LF, CR LF or a lone CR) becomes "\n", and other control
// characters, which TEXT does not allow, are dropped.
std::string escape_text(std::string_view text);

// The calendar's name as X-WR-CALNAME carries it: calendar clients show
// that property as written, so it is not escaped; line breaks and other
// control characters become blanks, so that no name can add lines.
std::string calendar_name_value(std::string_view name);

// Folds one content line (without its line end) into lines of at most 75
// octets, never inside a UTF-8 character, each ended by CR LF; continuation
// lines begin with one blank.
std::string fold_line(std::string_view line);

// A new random version-4 UUID, lower case.
std::string new_uuid();

// The calendar as iCalendar text. Every to-do gets its UID from `make_uid`
// and the stamp `now`.
std::string render(const Calendar& calendar, std::chrono::system_clock::time_point now,
                   const std::function<std::string()>& make_uid = new_uuid);

}  // namespace ical

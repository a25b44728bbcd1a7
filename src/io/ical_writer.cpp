#include "io/ical_writer.h"

#include <fmt/format.h>
#include <uuid/uuid.h>

namespace ical {
namespace {

constexpr std::size_t kMaxLineOctets = 75;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kProductId = "-//Pacewright//Pacewright " PACEWRIGHT_VERSION "//EN";

bool is_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// DATE values have exactly four year digits; a date outside years 0 to 9999
// cannot be written and leaves the to-do without a due date.
std::optional<std::string> date_value(util::Date date) {
    const int year = static_cast<int>(date.year());
    if (year < 0 || year > 9999) return std::nullopt;
    return fmt::format("{:04}{:02}{:02}", year, static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

std::string utc_date_time(std::chrono::system_clock::time_point time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(seconds - day);
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

class Writer {
public:
    void property(std::string_view name_and_parameters, std::string_view value) {
        m_text += fold_line(std::string(name_and_parameters) + ":" + std::string(value));
    }
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
};

}  // namespace

std::string escape_text(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case ';': escaped += "\\;"; break;
            case ',': escaped += "\\,"; break;
            case '\n': escaped += "\\n"; break;
            case '\r':
                escaped += "\\n";
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                break;
            default:
                if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) break;
                escaped += c;
        }
    }
    return escaped;
}

std::string calendar_name_value(std::string_view name) {
    std::string value(name);
    for (char& c : value)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return value;
}

std::string fold_line(std::string_view line) {
    std::string folded;
    std::size_t budget = kMaxLineOctets;
    while (line.size() > budget) {
        std::size_t cut = budget;
        while (cut > 0 && is_continuation(line[cut])) --cut;
        // A run of continuation bytes longer than a line is not UTF-8; cut it
        // where the octets run out rather than loop forever.
        if (cut == 0) cut = budget;
        folded += line.substr(0, cut);
        folded += kLineEnd;
        folded += ' ';
        line.remove_prefix(cut);
        budget = kMaxLineOctets - 1;
    }
    folded += line;
    folded += kLineEnd;
    return folded;
}

std::string new_uuid() {
    uuid_t uuid;
    uuid_generate_random(uuid);
    char text[37];
    uuid_unparse_lower(uuid, text);
    return text;
}

std::string render(const Calendar& calendar, std::chrono::system_clock::time_point now,
                   const std::function<std::string()>& make_uid) {
    const std::string stamp = utc_date_time(now);
    Writer writer;
    writer.property("BEGIN", "VCALENDAR");
    writer.property("VERSION", "2.0");
    writer.property("PRODID", kProductId);
    writer.property("X-WR-CALNAME", calendar_name_value(calendar.name));
    for (const Todo& todo : calendar.todos) {
        writer.property("BEGIN", "VTODO");
        writer.property("UID", make_uid());
        writer.property("DTSTAMP", stamp);
        if (todo.due)
            if (const auto due = date_value(*todo.due)) writer.property("DUE;VALUE=DATE", *due);
        writer.property("SUMMARY", escape_text(todo.summary));
        writer.property("DESCRIPTION", escape_text(todo.description));
        writer.property("END", "VTODO");
    }
    writer.property("END", "VCALENDAR");
    return writer.take();
}

}  // namespace ical

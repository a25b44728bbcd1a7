#include "util/date.h"

#include "util/text.h"

#include <charconv>
#include <clocale>
#include <ctime>

#include <locale.h>

namespace util {
namespace {

bool parse_fixed_digits(std::string_view text, int& out) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && ptr == text.data() + text.size();
}

// At least four digits, so that every date sorts and reads alike; a year
// beyond four digits or below zero carries a sign, as ISO 8601 writes it.
std::string_view year_sign(int year) { return year < 0 ? "-" : (year > 9999 ? "+" : ""); }

ShortText year_text(int year) {
    ShortText text;
    text.append(year_sign(year)).append_number(static_cast<std::uint64_t>(year < 0 ? -year : year), 4);
    return text;
}

// The pattern with every %Y replaced by the year's text: strftime writes
// the year 999 with three digits.
std::string with_year(const char* pattern, int year) {
    std::string out;
    for (const char* c = pattern; *c != '\0'; ++c) {
        if (c[0] == '%' && c[1] == 'Y') {
            out += year_text(year).view();
            ++c;
        } else {
            out += *c;
            if (c[0] == '%' && c[1] != '\0') out += *++c;
        }
    }
    return out;
}

}  // namespace

Date make_date(int year, unsigned month, unsigned day) {
    return Date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
}

Date min_date() { return make_date(kMinYear, 1, 1); }
Date max_date() { return make_date(kMaxYear, 12, 31); }

namespace {

// The date of parsed digits, when the year is in range and the day exists.
std::optional<Date> signed_date(bool negative, int year, int month, int day) {
    if (negative) year = -year;
    if (year < kMinYear || year > kMaxYear) return std::nullopt;
    const Date date = make_date(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    if (!date.ok()) return std::nullopt;
    return date;
}

}  // namespace

std::optional<Date> parse_iso_date(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto first_dash = text.find('-');
    if (first_dash == std::string_view::npos || first_dash < 4 || first_dash > 5) return std::nullopt;
    const std::string_view year_text = text.substr(0, first_dash);
    const std::string_view rest = text.substr(first_dash + 1);
    if (rest.size() != 5 || rest[2] != '-') return std::nullopt;
    int year = 0, month = 0, day = 0;
    if (!parse_fixed_digits(year_text, year) || !parse_fixed_digits(rest.substr(0, 2), month) ||
        !parse_fixed_digits(rest.substr(3, 2), day))
        return std::nullopt;
    return signed_date(negative, year, month, day);
}

std::optional<Date> parse_year_month_day(std::string_view text) {
    text = trim(text);
    const auto last_dash = text.rfind('-');
    if (last_dash == std::string_view::npos || last_dash == 0) return std::nullopt;
    const auto middle_dash = text.rfind('-', last_dash - 1);
    if (middle_dash == std::string_view::npos) return std::nullopt;
    std::string_view year_text = text.substr(0, middle_dash);
    const std::string_view month_text = text.substr(middle_dash + 1, last_dash - middle_dash - 1);
    const std::string_view day_text = text.substr(last_dash + 1);
    bool negative = false;
    if (!year_text.empty() && (year_text.front() == '+' || year_text.front() == '-')) {
        negative = year_text.front() == '-';
        year_text.remove_prefix(1);
    }
    int year = 0, month = 0, day = 0;
    if (year_text.size() > 5 || month_text.size() > 2 || day_text.size() > 2) return std::nullopt;
    if (!parse_fixed_digits(year_text, year) || !parse_fixed_digits(month_text, month) ||
        !parse_fixed_digits(day_text, day))
        return std::nullopt;
    return signed_date(negative, year, month, day);
}

Date calendar_month_start(Date date) { return Date{date.year(), date.month(), std::chrono::day{1}}; }

Date next_month_start(Date date) {
    const Date first = calendar_month_start(date);
    if (first.year() == std::chrono::year{kMaxYear} && first.month() == std::chrono::December) return first;
    return first + std::chrono::months{1};
}

Date previous_month_start(Date date) {
    const Date first = calendar_month_start(date);
    if (first.year() == std::chrono::year{kMinYear} && first.month() == std::chrono::January) return first;
    return first - std::chrono::months{1};
}

unsigned weekday_from_monday(Date date) { return std::chrono::weekday{std::chrono::sys_days{date}}.iso_encoding() - 1; }

unsigned days_in_month(Date date) {
    return static_cast<unsigned>(
        std::chrono::year_month_day_last{date.year(), std::chrono::month_day_last{date.month()}}.day());
}

std::string format_iso_date(Date date) { return iso_date_text(date).str(); }

ShortText iso_date_text(Date date) {
    ShortText text = year_text(static_cast<int>(date.year()));
    text.append("-").append_number(static_cast<unsigned>(date.month()), 2);
    text.append("-").append_number(static_cast<unsigned>(date.day()), 2);
    return text;
}

std::int64_t to_day_number(Date date) { return std::chrono::sys_days{date}.time_since_epoch().count(); }

std::optional<Date> add_days(Date date, std::int64_t days) {
    const std::int64_t start = to_day_number(date);
    const std::int64_t lowest = to_day_number(min_date());
    const std::int64_t highest = to_day_number(max_date());
    if (days > highest - start || days < lowest - start) return std::nullopt;
    return Date{std::chrono::sys_days{std::chrono::days{start + days}}};
}

std::int64_t days_between(Date from, Date to) { return to_day_number(to) - to_day_number(from); }

std::string format_date(Date date, const char* pattern) {
    std::tm tm{};
    tm.tm_year = static_cast<int>(date.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    tm.tm_wday = static_cast<int>(std::chrono::weekday{std::chrono::sys_days{date}}.c_encoding());
    // The GUI toolkit switches the process to the user's locale; file names
    // and displayed months stay in English whatever the desktop language.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    char buffer[128];
    const std::string full_pattern = with_year(pattern, static_cast<int>(date.year()));
    const std::size_t length = strftime_l(buffer, sizeof buffer, full_pattern.c_str(), &tm, c_locale);
    return std::string(buffer, length);
}

}  // namespace util

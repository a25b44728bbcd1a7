#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/short_text.h"

namespace util {

// A calendar day without time of day or time zone.
using Date = std::chrono::year_month_day;

// Parses the ISO 8601 calendar form YYYY-MM-DD (a year beyond four digits or
// below zero carries a sign, as written by format_iso_date). Rejects days that
// do not exist, such as 2025-02-30.
std::optional<Date> parse_iso_date(std::string_view text);
std::string format_iso_date(Date date);
// The same text without a heap allocation.
ShortText iso_date_text(Date date);

std::int64_t to_day_number(Date date);  // days since 1970-01-01
// Adds days, or nothing when the result leaves the supported calendar range.
std::optional<Date> add_days(Date date, std::int64_t days);
std::int64_t days_between(Date from, Date to);

// Supported years, the range of std::chrono::year.
constexpr int kMinYear = -32767;
constexpr int kMaxYear = 32767;
Date min_date();
Date max_date();

Date make_date(int year, unsigned month, unsigned day);

// Year, month and day joined by dashes, as the pattern %Y-%m-%d reads them:
// month and day may have one digit or two ("2025-4-7"); blanks around the
// text are ignored. Rejects days that do not exist.
std::optional<Date> parse_year_month_day(std::string_view text);

// The first day of the date's month, of the month after it and of the month
// before it. At the ends of the supported calendar the month stays put.
Date calendar_month_start(Date date);
Date next_month_start(Date date);
Date previous_month_start(Date date);

// Monday = 0 ... Sunday = 6.
unsigned weekday_from_monday(Date date);
unsigned days_in_month(Date date);

// strftime with the C locale, so month names are always English.
std::string format_date(Date date, const char* pattern);

}  // namespace util

/*
 * Turns the platform's local time into a date.
 */
#include "app/local_date.h"

#include <ctime>

namespace app {

util::Date local_date(const Platform& platform) {
    const std::tm now = platform.local_time();
    // std::tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 is January 2024.
    const util::Date date =
        util::make_date(now.tm_year + 1900, static_cast<unsigned>(now.tm_mon + 1), static_cast<unsigned>(now.tm_mday));
    return date.ok() ? date : util::make_date(1970, 1, 1);
}

}  // namespace app

#include "io/json_dom_read.h"

#include <cstring>

namespace io::json {

bool may_hold_negative_zero(std::string_view text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    // A number's minus sign never follows a digit, which passes over the
    // dashes of every date; "-0.5" and "-0e1" are fractions to both parsers.
    for (const char* minus = begin; (minus = static_cast<const char*>(std::memchr(minus, '-', end - minus))); ++minus) {
        if (end - minus < 2 || minus[1] != '0') continue;
        if (minus > begin && minus[-1] >= '0' && minus[-1] <= '9') continue;
        const char after = end - minus > 2 ? minus[2] : ' ';
        if (after != '.' && after != 'e' && after != 'E') return true;
    }
    return false;
}

}  // namespace io::json

#pragma once

#include <string>
#include <string_view>

namespace util {

// Without the white space at both ends, Unicode's no-break and other
// spaces included.
std::string_view trim(std::string_view text);
// Shortest decimal form that reads back to the same double: 12.5, 10, 0.4.
std::string shortest_decimal(double value);

}  // namespace util

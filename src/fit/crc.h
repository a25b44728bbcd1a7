#pragma once

#include <cstdint>
#include <string_view>

namespace fit {

// The FIT CRC-16 (identical to CRC-16/ARC), continued from `crc`. Activity
// files run to megabytes and every byte goes through this, so it works
// eight bytes per step.
std::uint16_t crc16(std::string_view bytes, std::uint16_t crc = 0);

}  // namespace fit

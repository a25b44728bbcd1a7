/*
 * Computes a CRC-16 by table lookup, eight bytes per step, with a bytewise loop for the last zero
 * to seven. The tables are built at compile time and shared by all calls. The result depends only
 * on the start value and the bytes, so a long input can go in pieces, each call continuing from
 * the previous result.
 */
#include "fit/crc.h"

#include <array>
#include <cstddef>

namespace fit {
namespace {

// The polynomial 0x8005 with its bits reversed, because this CRC shifts right, lowest bit first.
constexpr std::uint16_t kReflectedPolynomial = 0xA001;
constexpr std::size_t kSlices = 8;

using CrcTables = std::array<std::array<std::uint16_t, 256>, kSlices>;

// tables[0] advances the CRC by one byte; tables[k] by one byte followed by
// k zero bytes, so eight lookups advance it by eight bytes at once.
constexpr CrcTables make_tables() {
    CrcTables tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        auto crc = static_cast<std::uint16_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>((crc & 1) ? (crc >> 1) ^ kReflectedPolynomial : crc >> 1);
        tables[0][byte] = crc;
    }
    for (std::size_t k = 1; k < kSlices; ++k)
        for (std::size_t byte = 0; byte < 256; ++byte) {
            const std::uint16_t previous = tables[k - 1][byte];
            tables[k][byte] = static_cast<std::uint16_t>((previous >> 8) ^ tables[0][previous & 0xFF]);
        }
    return tables;
}

constexpr CrcTables kTables = make_tables();

}  // namespace

std::uint16_t crc16(std::string_view bytes, std::uint16_t crc) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    for (; left >= kSlices; left -= kSlices, p += kSlices) {
        // The 16-bit CRC reaches only into the first two bytes. p[0] uses table 7 because seven
        // bytes follow it, p[7] table 0 because none do.
        crc = static_cast<std::uint16_t>(kTables[7][p[0] ^ (crc & 0xFF)] ^ kTables[6][p[1] ^ (crc >> 8)] ^
                                         kTables[5][p[2]] ^ kTables[4][p[3]] ^ kTables[3][p[4]] ^ kTables[2][p[5]] ^
                                         kTables[1][p[6]] ^ kTables[0][p[7]]);
    }
    for (; left > 0; --left, ++p) crc = static_cast<std::uint16_t>((crc >> 8) ^ kTables[0][(crc ^ *p) & 0xFF]);
    return crc;
}

}  // namespace fit

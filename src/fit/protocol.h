#pragma once

// The layout of FIT files (FIT protocol, "Flexible and Interoperable Data
// Transfer Protocol" document, sections 3.3 and 4): what the writer and the
// reader must agree on besides the profile.

#include <cstdint>
#include <string_view>

namespace fit {

inline constexpr std::uint8_t kShortHeaderSize = 12;  // without the header CRC
inline constexpr std::uint8_t kHeaderSize = 14;       // with the header CRC
inline constexpr std::string_view kSignature = ".FIT";
inline constexpr std::size_t kSignatureOffset = 8;
inline constexpr std::size_t kCrcSize = 2;

// Record header bits.
inline constexpr std::uint8_t kCompressedTimestampFlag = 0x80;
inline constexpr std::uint8_t kDefinitionFlag = 0x40;
inline constexpr std::uint8_t kDeveloperDataFlag = 0x20;
inline constexpr std::uint8_t kLocalMessageMask = 0x0F;
// A compressed timestamp header: local message type in bits 5-6, seconds
// since the last full time stamp (modulo 32) in bits 0-4.
inline constexpr std::uint8_t kCompressedLocalShift = 5;
inline constexpr std::uint8_t kCompressedLocalMask = 0x03;
inline constexpr std::uint8_t kTimeOffsetMask = 0x1F;

}  // namespace fit

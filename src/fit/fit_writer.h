#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fit {

// Base type bytes of the FIT profile that the workout files use.
enum class BaseType : std::uint8_t {
    Enum = 0x00,
    String = 0x07,
    Uint16 = 0x84,
    Uint32 = 0x86,
    Uint32z = 0x8C,
};

// One field of a definition message: its number in the profile, its size in
// bytes and its base type.
struct FieldDefinition {
    std::uint8_t number;
    std::uint8_t size;
    BaseType base_type;
};

// The FIT CRC-16 (identical to CRC-16/ARC), continued from `crc`.
std::uint16_t crc16(std::string_view bytes, std::uint16_t crc = 0);

// Encoders for field values. Integers are little-endian.
std::string encode_u8(std::uint8_t value);
std::string encode_u16(std::uint16_t value);
std::string encode_u32(std::uint32_t value);
// Exactly `size` bytes: the longest prefix of `text` that fits in size - 1
// bytes without splitting a UTF-8 character, then zero padding, so every
// string field stays terminated.
std::string encode_string(std::string_view text, std::size_t size);

// Builds the bytes of one FIT file from definition and data messages. It
// knows only normal record headers and little-endian values; it keeps no
// record of the definitions, so the caller writes each data message with the
// values its definition promised.
class FitWriter {
public:
    // Appends a definition message. At most 255 fields.
    void define(std::uint8_t local, std::uint16_t global, std::initializer_list<FieldDefinition> fields);
    // Appends a data message: the record header, then the already encoded
    // values in definition order.
    void write_data(std::uint8_t local, std::initializer_list<std::string_view> values);
    // The whole file: 14-byte header with its CRC, the records, the file CRC.
    std::string finish() &&;

private:
    std::string m_records;
};

}  // namespace fit

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "fit/profile.h"

namespace fit {

// One field of a definition message: its number in the profile, its size in
// bytes and its base type.
struct FieldDefinition {
    std::uint8_t number;
    std::uint8_t size;
    BaseType base_type;
};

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

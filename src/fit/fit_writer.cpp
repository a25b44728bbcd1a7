/*
 * Builds a FIT file in memory. define and write_data append to m_records in call order, so a
 * definition has to come before the data messages that use its local number. finish then puts the
 * header in front and adds the checksums. The encoders produce the byte strings that write_data
 * joins without checking their sizes.
 */
#include "fit/fit_writer.h"

#include <algorithm>
#include <cassert>

#include "fit/crc.h"
#include "fit/protocol.h"

namespace fit {
namespace {

constexpr std::uint8_t kProtocolVersion = 0x10;  // 1.0
constexpr std::uint16_t kProfileVersion = 2132;

bool is_utf8_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string encode_u8(std::uint8_t value) { return std::string(1, static_cast<char>(value)); }

std::string encode_u16(std::uint16_t value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }

std::string encode_u32(std::uint32_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
            static_cast<char>((value >> 16) & 0xFF), static_cast<char>(value >> 24)};
}

std::string encode_string(std::string_view text, std::size_t size) {
    if (size == 0) return {};
    // One byte is kept for the terminator: with size 4, "abcdef" becomes "abc" and a zero byte.
    std::size_t length = std::min(text.size(), size - 1);
    // A cut in front of a continuation byte would split a character: back up
    // to the start of that character and drop it whole.
    if (length < text.size())
        while (length > 0 && is_utf8_continuation(text[length])) --length;
    std::string field(text.substr(0, length));
    field.resize(size, '\0');
    return field;
}

void FitWriter::define(std::uint8_t local, std::uint16_t global, std::initializer_list<FieldDefinition> fields) {
    assert(fields.size() <= 255);
    // The mask keeps a local number above 15 out of the flag bits; local 2 gives the header byte
    // 0x42.
    m_records += static_cast<char>((local & kLocalMessageMask) | kDefinitionFlag);
    m_records += '\0';  // reserved
    m_records += '\0';  // little-endian architecture
    m_records += encode_u16(global);
    m_records += static_cast<char>(fields.size());
    for (const FieldDefinition& field : fields) {
        m_records += static_cast<char>(field.number);
        m_records += static_cast<char>(field.size);
        m_records += static_cast<char>(field.base_type);
    }
}

void FitWriter::write_data(std::uint8_t local, std::initializer_list<std::string_view> values) {
    m_records += static_cast<char>(local & kLocalMessageMask);
    for (const std::string_view value : values) m_records += value;
}

std::string FitWriter::finish() && {
    std::string file;
    file.reserve(kHeaderSize + m_records.size() + 2);
    file += static_cast<char>(kHeaderSize);
    file += static_cast<char>(kProtocolVersion);
    file += encode_u16(kProfileVersion);
    // Counts the record bytes only, without the header or the closing CRC.
    file += encode_u32(static_cast<std::uint32_t>(m_records.size()));
    file += kSignature;
    // At this point file holds the first 12 header bytes, exactly what the header CRC covers.
    file += encode_u16(crc16(file));
    file += m_records;
    // Covers the header with its CRC and all records, so it has to be appended last.
    file += encode_u16(crc16(file));
    m_records.clear();
    return file;
}

}  // namespace fit

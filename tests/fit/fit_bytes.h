#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fit/crc.h"

namespace fit_test {

// Hand-made FIT records for the layouts the SDK's Encoder never writes:
// big-endian definitions, compressed time stamps, developer fields in our own
// messages, short headers, chained files. Values are given as raw bytes in
// the byte order the definition declares.
class FitBytes {
public:
    struct FieldDef {
        std::uint8_t number;
        std::uint8_t size;
        std::uint8_t base_type;
    };

    FitBytes& define(std::uint8_t local, std::uint16_t global, const std::vector<FieldDef>& fields,
                     bool big_endian = false, const std::vector<FieldDef>& developer_fields = {}) {
        m_records += static_cast<char>(0x40 | (developer_fields.empty() ? 0 : 0x20) | local);
        m_records += '\0';
        m_records += static_cast<char>(big_endian ? 1 : 0);
        m_records += big_endian ? u16_be(global) : u16(global);
        m_records += static_cast<char>(fields.size());
        for (const FieldDef& f : fields)
            m_records += {static_cast<char>(f.number), static_cast<char>(f.size), static_cast<char>(f.base_type)};
        if (!developer_fields.empty()) {
            m_records += static_cast<char>(developer_fields.size());
            // The third byte of a developer field is its developer data index.
            for (const FieldDef& f : developer_fields)
                m_records += {static_cast<char>(f.number), static_cast<char>(f.size), static_cast<char>(f.base_type)};
        }
        return *this;
    }
    FitBytes& data(std::uint8_t local, const std::string& values) {
        m_records += static_cast<char>(local);
        m_records += values;
        return *this;
    }
    FitBytes& compressed(std::uint8_t local, std::uint8_t time_offset, const std::string& values) {
        m_records += static_cast<char>(0x80 | (local << 5) | time_offset);
        m_records += values;
        return *this;
    }
    FitBytes& raw(const std::string& bytes) {
        m_records += bytes;
        return *this;
    }

    // The file: header (12 or 14 bytes; the header CRC real or 0), records,
    // file CRC.
    std::string file(std::uint8_t header_size = 14, bool header_crc = true) const {
        std::string out;
        out += static_cast<char>(header_size);
        out += '\x20';
        out += u16(2132);
        out += u32(static_cast<std::uint32_t>(m_records.size()));
        out += ".FIT";
        if (header_size == 14) out += header_crc ? u16(fit::crc16(out)) : u16(0);
        out += m_records;
        out += u16(fit::crc16(out));
        return out;
    }

    static std::string u8(std::uint8_t v) { return std::string(1, static_cast<char>(v)); }
    static std::string u16(std::uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
    static std::string u16_be(std::uint16_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)}; }
    static std::string u32(std::uint32_t v) {
        return u16(static_cast<std::uint16_t>(v)) + u16(static_cast<std::uint16_t>(v >> 16));
    }
    static std::string u32_be(std::uint32_t v) {
        return u16_be(static_cast<std::uint16_t>(v >> 16)) + u16_be(static_cast<std::uint16_t>(v));
    }

private:
    std::string m_records;
};

// Base type bytes as files carry them.
inline constexpr std::uint8_t kEnum = 0x00;
inline constexpr std::uint8_t kUint8 = 0x02;
inline constexpr std::uint8_t kSint8 = 0x01;
inline constexpr std::uint8_t kUint16 = 0x84;
inline constexpr std::uint8_t kUint32 = 0x86;
inline constexpr std::uint8_t kFloat32 = 0x88;
inline constexpr std::uint8_t kString = 0x07;
inline constexpr std::uint8_t kByte = 0x0D;

}  // namespace fit_test

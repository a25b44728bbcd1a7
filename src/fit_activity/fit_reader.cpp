#include "fit_activity/fit_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "fit/crc.h"
#include "fit/profile.h"
#include "fit/protocol.h"

namespace fit_activity {
namespace {

// The protocol's constants and the profile tables are the writer's too.
using namespace fit;

using Bytes = const unsigned char*;

std::uint64_t load(Bytes p, std::size_t size, bool big_endian) {
    std::uint64_t value = 0;
    if (big_endian) {
        for (std::size_t i = 0; i < size; ++i) value = (value << 8) | p[i];
    } else {
        for (std::size_t i = size; i-- > 0;) value = (value << 8) | p[i];
    }
    return value;
}

std::int64_t sign_extend(std::uint64_t raw, std::size_t size) {
    const int shift = static_cast<int>(64 - 8 * size);
    return static_cast<std::int64_t>(raw << shift) >> shift;
}

// Where one field sits in a data message of its definition.
struct FieldSlot {
    std::uint32_t offset;
    std::uint8_t size;
    std::uint8_t base_type;  // the type number, flags masked off
    const ProfileField* profile;
};

struct Definition {
    bool defined = false;
    bool big_endian = false;
    std::uint32_t data_size = 0;
    // Null for a message the reader skips.
    const ProfileMessage* message = nullptr;
    // The fields the profile subset reads, in definition order.
    std::vector<FieldSlot> fields;
    // Field 253 of any message, kept so compressed time stamps that follow
    // can count from it.
    std::optional<FieldSlot> timestamp;
};

// The text of a field; nothing when it holds no characters.
std::optional<FieldValue> read_text(Bytes p, std::size_t size) {
    const auto* begin = reinterpret_cast<const char*>(p);
    const std::string_view all(begin, size);
    const std::string_view text = all.substr(0, all.find('\0'));
    if (text.empty()) return std::nullopt;
    return FieldValue(std::string(text));
}

FieldValue number_value(std::uint64_t raw, const BaseTypeInfo& info, const ProfileField& field) {
    FieldValue value;
    switch (info.kind) {
        case BaseKind::Signed: value = sign_extend(raw, info.size); break;
        case BaseKind::Unsigned: value = raw; break;
        case BaseKind::Float:
            value = info.size == 4 ? static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(raw)))
                                   : std::bit_cast<double>(raw);
            break;
        default: return OtherValue{};
    }
    if (field.scale == 1 && field.offset == 0) return value;
    const double number = std::visit(
        [](const auto& v) -> double {
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>)
                return static_cast<double>(v);
            else
                return 0;
        },
        value);
    return number / field.scale - field.offset;
}

FieldValue typed_value(std::uint64_t raw, const BaseTypeInfo& info, const ProfileField& field) {
    const bool integer = info.kind == BaseKind::Signed || info.kind == BaseKind::Unsigned;
    switch (field.type) {
        case FieldType::Sport: {
            if (!integer && info.kind != BaseKind::Enum) return OtherValue{};
            if (raw > 0xFF) return OtherValue{};
            const auto name = sport_name(static_cast<std::uint8_t>(raw));
            if (!name) return OtherValue{};
            return std::string(*name);
        }
        case FieldType::DateTime:
            if (info.kind == BaseKind::Signed) return Timestamp{sign_extend(raw, info.size)};
            if (info.kind == BaseKind::Unsigned && raw <= static_cast<std::uint64_t>(INT64_MAX))
                return Timestamp{static_cast<std::int64_t>(raw)};
            return OtherValue{};
        case FieldType::Number: return number_value(raw, info, field);
    }
    return OtherValue{};
}

// The value of a field the profile subset reads, or nothing when the field
// holds FIT's invalid value or its size does not fit its base type.
std::optional<FieldValue> read_value(Bytes data, const FieldSlot& slot, bool big_endian) {
    if (slot.size == 0) return std::nullopt;
    const std::optional<BaseTypeInfo> info = base_type_info(slot.base_type);
    if (!info) return FieldValue(OtherValue{});
    Bytes p = data + slot.offset;
    if (info->kind == BaseKind::String) return read_text(p, slot.size);
    if (slot.size % info->size != 0) return std::nullopt;
    const std::size_t count = slot.size / info->size;
    if (count > 1) {
        for (std::size_t i = 0; i < count; ++i)
            if (load(p + i * info->size, info->size, big_endian) != info->invalid) return FieldValue(OtherValue{});
        return std::nullopt;
    }
    const std::uint64_t raw = load(p, info->size, big_endian);
    if (raw == info->invalid) return std::nullopt;
    return typed_value(raw, *info, *slot.profile);
}

// The full time stamp a data message carries in field 253, if any.
std::optional<std::uint32_t> full_timestamp(Bytes data, const Definition& definition) {
    if (!definition.timestamp) return std::nullopt;
    const FieldSlot& slot = *definition.timestamp;
    const std::optional<BaseTypeInfo> info = base_type_info(slot.base_type);
    if (!info || info->kind != BaseKind::Unsigned || info->size != 4 || slot.size != 4) return std::nullopt;
    const std::uint64_t raw = load(data + slot.offset, 4, definition.big_endian);
    if (raw == info->invalid) return std::nullopt;
    return static_cast<std::uint32_t>(raw);
}

// The time of a compressed time stamp header: the last full time stamp with
// its low five bits replaced, one rollover later when they went backwards.
std::uint32_t expand_time_offset(std::uint32_t last, std::uint8_t offset) {
    std::uint32_t time = (last & ~std::uint32_t{kTimeOffsetMask}) + offset;
    if (offset < (last & kTimeOffsetMask)) time += kTimeOffsetMask + 1u;
    return time;
}

util::Error fail_at(std::size_t offset, std::string_view what) {
    return util::fail(fmt::format("{} at byte {}", what, offset));
}

// Reads the records of one file; the caller has checked its header, sizes
// and CRC.
class RecordReader {
public:
    RecordReader(std::string_view bytes, std::size_t end, std::vector<Message>& out)
        : m_bytes(reinterpret_cast<Bytes>(bytes.data())), m_end(end), m_out(out) {}

    util::Status read(std::size_t position) {
        while (position < m_end) {
            const std::uint8_t header = m_bytes[position];
            util::Result<std::size_t> next =
                (header & kCompressedTimestampFlag)
                    ? read_data(position, (header >> kCompressedLocalShift) & kCompressedLocalMask,
                                header & kTimeOffsetMask)
                : (header & kDefinitionFlag) ? read_definition(position)
                                             : read_data(position, header & kLocalMessageMask, std::nullopt);
            if (!next) return next.error();
            position = *next;
        }
        return {};
    }

private:
    static constexpr std::size_t kDefinitionFixedSize = 6;  // header, reserved, architecture, global, count
    static constexpr std::size_t kFieldDefinitionSize = 3;

    util::Result<std::size_t> read_definition(std::size_t start) {
        const std::uint8_t header = m_bytes[start];
        if (m_end - start < kDefinitionFixedSize) return fail_at(start, "truncated definition message");
        Definition definition;
        definition.defined = true;
        definition.big_endian = m_bytes[start + 2] != 0;
        const auto global = static_cast<std::uint16_t>(load(m_bytes + start + 3, 2, definition.big_endian));
        definition.message = find_read_message(global);

        std::size_t position = start + kDefinitionFixedSize;
        const std::size_t field_count = m_bytes[start + 5];
        if (m_end - position < field_count * kFieldDefinitionSize)
            return fail_at(start, "truncated definition message");
        std::uint32_t offset = 0;
        for (std::size_t i = 0; i < field_count; ++i, position += kFieldDefinitionSize) {
            const std::uint8_t number = m_bytes[position];
            const FieldSlot slot{offset, m_bytes[position + 1],
                                 static_cast<std::uint8_t>(m_bytes[position + 2] & kBaseTypeNumberMask), nullptr};
            offset += slot.size;
            if (number == kTimestampField && !definition.timestamp) definition.timestamp = slot;
            if (!definition.message) continue;
            if (const ProfileField* field = find_field(*definition.message, number))
                definition.fields.push_back({slot.offset, slot.size, slot.base_type, field});
        }
        if (header & kDeveloperDataFlag) {
            // Developer fields are skipped by the size their definition declares.
            if (position >= m_end) return fail_at(start, "truncated definition message");
            const std::size_t developer_count = m_bytes[position++];
            if (m_end - position < developer_count * kFieldDefinitionSize)
                return fail_at(start, "truncated definition message");
            for (std::size_t i = 0; i < developer_count; ++i, position += kFieldDefinitionSize)
                offset += m_bytes[position + 1];
        }
        definition.data_size = offset;
        m_definitions[header & kLocalMessageMask] = std::move(definition);
        return position;
    }

    util::Result<std::size_t> read_data(std::size_t start, std::size_t local, std::optional<std::uint8_t> time_offset) {
        const Definition& definition = m_definitions[local];
        if (!definition.defined)
            return fail_at(start, fmt::format("data message of undefined local message type {}", local));
        if (m_end - start - 1 < definition.data_size)
            return fail_at(start, fmt::format("truncated data message ({} bytes of {} before the end of the records)",
                                              m_end - start - 1, definition.data_size));
        Bytes data = m_bytes + start + 1;

        if (const auto full = full_timestamp(data, definition)) m_last_timestamp = full;
        // Without an earlier full time stamp a compressed one means nothing.
        std::optional<std::uint32_t> compressed_time;
        if (time_offset && m_last_timestamp)
            compressed_time = m_last_timestamp = expand_time_offset(*m_last_timestamp, *time_offset);

        if (definition.message && !already_kept(*definition.message)) {
            Message& message = m_out.emplace_back();
            message.kind = definition.message->name;
            message.fields.reserve(definition.fields.size() + (compressed_time ? 1 : 0));
            for (const FieldSlot& slot : definition.fields)
                if (auto value = read_value(data, slot, definition.big_endian))
                    message.fields.push_back({slot.profile->name, std::move(*value)});
            if (compressed_time) message.fields.push_back({kTimestampFieldName, Timestamp{*compressed_time}});
        }
        return start + 1 + definition.data_size;
    }

    bool already_kept(const ProfileMessage& message) {
        if (!message.first_only) return false;
        if (std::find(m_first_kept.begin(), m_first_kept.end(), &message) != m_first_kept.end()) return true;
        m_first_kept.push_back(&message);
        return false;
    }

    Bytes m_bytes;
    std::size_t m_end;
    std::vector<Message>& m_out;
    std::array<Definition, kLocalMessageMask + 1> m_definitions;
    std::optional<std::uint32_t> m_last_timestamp;
    std::vector<const ProfileMessage*> m_first_kept;
};

// Checks the header, sizes and CRC of the file starting at `start` and reads
// its records; returns where the next chained file would start.
util::Result<std::size_t> decode_file(std::string_view bytes, std::size_t start, std::vector<Message>& out) {
    const auto* p = reinterpret_cast<Bytes>(bytes.data()) + start;
    const std::size_t available = bytes.size() - start;
    const std::size_t header_size = p[0];
    if (header_size != kShortHeaderSize && header_size != kHeaderSize)
        return fail_at(start, fmt::format("no FIT file header (header size {}, expected 12 or 14)", header_size));
    if (available < header_size) return fail_at(start, "truncated file header");
    if (bytes.substr(start + kSignatureOffset, kSignature.size()) != kSignature)
        return fail_at(start + kSignatureOffset, "no \".FIT\" signature");
    if (header_size == kHeaderSize) {
        const auto stored = static_cast<std::uint16_t>(load(p + kShortHeaderSize, 2, false));
        const std::uint16_t computed = crc16(bytes.substr(start, kShortHeaderSize));
        // Some writers leave the header CRC 0, which the protocol allows.
        if (stored != 0 && stored != computed)
            return fail_at(
                start + kShortHeaderSize,
                fmt::format("file header CRC mismatch (stored 0x{:04X}, computed 0x{:04X})", stored, computed));
    }
    const std::uint64_t data_size = load(p + 4, 4, false);
    if (available - header_size < data_size + kCrcSize)
        return fail_at(start, fmt::format("truncated file: the header announces {} bytes of records and a CRC, "
                                          "{} bytes follow it",
                                          data_size, available - header_size));
    const std::size_t records_end = start + header_size + data_size;
    const auto stored = static_cast<std::uint16_t>(load(p + header_size + data_size, 2, false));
    const std::uint16_t computed = crc16(bytes.substr(start, header_size + data_size));
    if (stored != computed)
        return fail_at(records_end,
                       fmt::format("file CRC mismatch (stored 0x{:04X}, computed 0x{:04X})", stored, computed));

    RecordReader reader(bytes, records_end, out);
    if (util::Status status = reader.read(start + header_size); !status) return status.error();
    return records_end + kCrcSize;
}

}  // namespace

util::Result<std::vector<Message>> decode_messages(std::string_view bytes) {
    if (bytes.empty()) return util::fail("the file is empty");
    std::vector<Message> messages;
    // Chained files follow each other directly, each with its own header,
    // definitions and CRC.
    for (std::size_t start = 0; start < bytes.size();) {
        util::Result<std::size_t> next = decode_file(bytes, start, messages);
        if (!next) return next.error();
        start = *next;
    }
    return messages;
}

}  // namespace fit_activity

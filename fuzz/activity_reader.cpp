// Any bytes must give an activity summary or an error, never a crash, a hang
// or a sanitizer report.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fit/crc.h"
#include "fit/protocol.h"
#include "fit_activity/activity_summary.h"
#include "fit_activity/selection_label.h"

namespace {

void check(std::string_view bytes) {
    const auto summary = fit_activity::parse_activity("fuzz.fit", bytes);
    if (summary) {
        // A summary is only returned with something to import, and its label
        // must always be printable.
        if (summary->distance == 0 && summary->duration.is_zero()) __builtin_trap();
        if (fit_activity::fit_selection_label(0, *summary, std::nullopt).empty()) __builtin_trap();
        // The watch's offset is only taken within the range of time zones.
        if (summary->utc_offset &&
            (*summary->utc_offset > std::chrono::hours(14) || *summary->utc_offset < -std::chrono::hours(14)))
            __builtin_trap();
    } else if (summary.message().rfind("fuzz.fit ", 0) != 0) {
        __builtin_trap();
    }
}

void put_u16(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// Nearly every mutation breaks a CRC, and a reader that stops at the CRC
// check never shows its record parsing to the fuzzer. So each input is also
// tried with the CRCs of its chained files made right.
std::string with_valid_crcs(std::string bytes) {
    std::size_t start = 0;
    while (bytes.size() - start >= fit::kShortHeaderSize) {
        const auto header_size = static_cast<std::uint8_t>(bytes[start]);
        if (header_size != fit::kShortHeaderSize && header_size != fit::kHeaderSize) break;
        if (bytes.size() - start < header_size) break;
        if (header_size == fit::kHeaderSize)
            put_u16(bytes, start + fit::kShortHeaderSize,
                    fit::crc16(std::string_view(bytes).substr(start, fit::kShortHeaderSize)));
        std::uint64_t data_size = 0;
        for (int i = 3; i >= 0; --i) data_size = data_size << 8 | static_cast<std::uint8_t>(bytes[start + 4 + i]);
        const std::uint64_t crc_at = start + header_size + data_size;
        if (crc_at + fit::kCrcSize > bytes.size()) break;
        put_u16(bytes, crc_at, fit::crc16(std::string_view(bytes).substr(start, crc_at - start)));
        start = crc_at + fit::kCrcSize;
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    check(with_valid_crcs(std::string(bytes)));
    return 0;
}

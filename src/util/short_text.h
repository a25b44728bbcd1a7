#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace util {

// A text of a few characters kept in place, for the dates and clock times
// that long texts hold by the thousand: a heap string each, or a general
// formatter, would cost more than writing them. Anything past the capacity
// is cut off.
class ShortText {
public:
    static constexpr std::size_t kCapacity = 24;

    ShortText& append(std::string_view text) {
        const std::size_t count = std::min(text.size(), kCapacity - m_size);
        std::copy_n(text.data(), count, m_chars + m_size);
        m_size += count;
        return *this;
    }

    // The decimal digits of `value`, with leading zeros up to `min_digits`.
    ShortText& append_number(std::uint64_t value, std::size_t min_digits = 1) {
        // Most numbers here are the minutes and seconds of a clock time.
        if (value < 100 && min_digits <= 2 && m_size + 2 <= kCapacity) {
            if (value >= 10 || min_digits == 2) m_chars[m_size++] = static_cast<char>('0' + value / 10);
            m_chars[m_size++] = static_cast<char>('0' + value % 10);
            return *this;
        }
        char digits[20];
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        for (; min_digits > count && m_size < kCapacity; --min_digits) m_chars[m_size++] = '0';
        while (count > 0 && m_size < kCapacity) m_chars[m_size++] = digits[--count];
        return *this;
    }

    std::string_view view() const { return {m_chars, m_size}; }
    std::string str() const { return std::string(view()); }

private:
    char m_chars[kCapacity];
    std::size_t m_size = 0;
};

}  // namespace util

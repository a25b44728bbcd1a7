#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace util {

// A signed span of time: whole seconds plus a nanosecond part that is always
// in [0, 1e9). Negative spans keep a positive nanosecond part, so -0.5 s is
// {-1, 500'000'000}. This is exactly how durations are stored in files.
//
// The representable range is ±(2^63 - 1) milliseconds, which keeps every
// duration convertible to milliseconds without overflow.
class Duration {
public:
    static constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

    constexpr Duration() = default;

    static constexpr Duration zero() { return {}; }
    static std::optional<Duration> from_parts(std::int64_t seconds, std::int64_t nanos);
    // Saturates at the representable range.
    static Duration from_seconds(std::int64_t seconds);
    static Duration from_minutes(std::int64_t minutes);
    // Rounds to the nearest nanosecond; NaN gives zero, out-of-range saturates.
    static Duration from_seconds_f64(double seconds);
    static Duration max();
    static Duration min();

    constexpr std::int64_t seconds() const { return m_seconds; }
    constexpr std::int32_t nanos() const { return m_nanos; }

    // Whole seconds truncated toward zero (-0.5 s gives 0).
    std::int64_t whole_seconds() const;
    // Whole minutes truncated toward zero.
    std::int64_t whole_minutes() const { return whole_seconds() / 60; }
    double as_seconds_f64() const;
    bool is_negative() const { return m_seconds < 0; }
    bool is_positive() const { return m_seconds > 0 || (m_seconds == 0 && m_nanos > 0); }
    bool is_zero() const { return m_seconds == 0 && m_nanos == 0; }

    // Saturating arithmetic: planning values can be arbitrarily large in
    // hand-written files, and a wrong sign from overflow would be worse than
    // a clamped total.
    Duration operator+(Duration other) const;
    Duration operator-(Duration other) const;
    Duration operator-() const;
    Duration& operator+=(Duration other) { return *this = *this + other; }
    // Multiplies by a whole factor, saturating.
    Duration times(std::uint64_t factor) const;

    constexpr auto operator<=>(const Duration&) const = default;
    constexpr bool operator==(const Duration&) const = default;

private:
    constexpr Duration(std::int64_t seconds, std::int32_t nanos) : m_seconds(seconds), m_nanos(nanos) {}
    static Duration from_total_nanos(__int128 total);
    __int128 total_nanos() const;

    std::int64_t m_seconds = 0;
    std::int32_t m_nanos = 0;
};

}  // namespace util

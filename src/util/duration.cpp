#include "util/duration.h"

#include <cmath>
#include <limits>

namespace util {
namespace {

constexpr __int128 kNanosPerMilli = 1'000'000;
constexpr __int128 kMaxTotalNanos = static_cast<__int128>(std::numeric_limits<std::int64_t>::max()) * kNanosPerMilli;
constexpr __int128 kMinTotalNanos = -kMaxTotalNanos;

__int128 floor_div(__int128 a, __int128 b) {
    __int128 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

Duration Duration::from_total_nanos(__int128 total) {
    if (total > kMaxTotalNanos) total = kMaxTotalNanos;
    if (total < kMinTotalNanos) total = kMinTotalNanos;
    const __int128 seconds = floor_div(total, kNanosPerSecond);
    const __int128 nanos = total - seconds * kNanosPerSecond;
    return Duration(static_cast<std::int64_t>(seconds), static_cast<std::int32_t>(nanos));
}

__int128 Duration::total_nanos() const { return static_cast<__int128>(m_seconds) * kNanosPerSecond + m_nanos; }

std::optional<Duration> Duration::from_parts(std::int64_t seconds, std::int64_t nanos) {
    if (nanos < 0 || nanos >= kNanosPerSecond) return std::nullopt;
    const __int128 total = static_cast<__int128>(seconds) * kNanosPerSecond + nanos;
    if (total > kMaxTotalNanos || total < kMinTotalNanos) return std::nullopt;
    return Duration(seconds, static_cast<std::int32_t>(nanos));
}

Duration Duration::from_seconds(std::int64_t seconds) {
    return from_total_nanos(static_cast<__int128>(seconds) * kNanosPerSecond);
}

Duration Duration::from_minutes(std::int64_t minutes) {
    return from_total_nanos(static_cast<__int128>(minutes) * 60 * kNanosPerSecond);
}

Duration Duration::from_seconds_f64(double seconds) {
    if (std::isnan(seconds)) return zero();
    const double nanos = std::round(seconds * 1e9);
    if (nanos >= static_cast<double>(kMaxTotalNanos)) return max();
    if (nanos <= static_cast<double>(kMinTotalNanos)) return min();
    return from_total_nanos(static_cast<__int128>(nanos));
}

Duration Duration::max() { return from_total_nanos(kMaxTotalNanos); }
Duration Duration::min() { return from_total_nanos(kMinTotalNanos); }

std::int64_t Duration::whole_seconds() const { return (m_seconds < 0 && m_nanos > 0) ? m_seconds + 1 : m_seconds; }

double Duration::as_seconds_f64() const { return static_cast<double>(m_seconds) + static_cast<double>(m_nanos) / 1e9; }

Duration Duration::operator+(Duration other) const { return from_total_nanos(total_nanos() + other.total_nanos()); }
Duration Duration::operator-(Duration other) const { return from_total_nanos(total_nanos() - other.total_nanos()); }
Duration Duration::operator-() const { return from_total_nanos(-total_nanos()); }

Duration Duration::times(std::uint64_t factor) const {
    const __int128 total = total_nanos();
    if (total == 0 || factor == 0) return zero();
    const __int128 limit = total > 0 ? kMaxTotalNanos : -kMinTotalNanos;
    const __int128 magnitude = total > 0 ? total : -total;
    if (magnitude > limit / static_cast<__int128>(factor)) return total > 0 ? max() : min();
    return from_total_nanos(total * static_cast<__int128>(factor));
}

}  // namespace util

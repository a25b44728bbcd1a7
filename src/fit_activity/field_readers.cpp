#include "fit_activity/field_readers.h"

#include <cmath>
#include <limits>

#include "calculators/rounding.h"
#include "fit/profile.h"

namespace fit_activity {
namespace {

// Integers and floats as a 64-bit float; every other value is no number.
std::optional<double> number_of(const fit_activity::FieldValue& value) {
    if (const auto* v = std::get_if<std::int64_t>(&value)) return static_cast<double>(*v);
    if (const auto* v = std::get_if<std::uint64_t>(&value)) return static_cast<double>(*v);
    if (const auto* v = std::get_if<double>(&value)) return *v;
    return std::nullopt;
}

const fit_activity::Field* find(const std::vector<fit_activity::Field>& fields, std::string_view name) {
    for (const fit_activity::Field& field : fields)
        if (field.name == name) return &field;
    return nullptr;
}

std::optional<double> finite(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> first_float_field(const std::vector<fit_activity::Field>& fields, FieldNames names) {
    if (const fit_activity::Field* field = find(fields, names.first))
        if (const auto number = number_of(field->value)) return finite(*number);
    if (const fit_activity::Field* field = find(fields, names.second))
        if (const auto number = number_of(field->value)) return finite(*number);
    return std::nullopt;
}

std::optional<std::uint32_t> heart_rate_field(const fit_activity::Message& message, std::string_view name) {
    const fit_activity::Field* field = find(message.fields, name);
    if (field == nullptr) return std::nullopt;
    const auto number = number_of(field->value);
    if (!number || std::isnan(*number) || *number < 0) return std::nullopt;
    const double rounded = std::round(*number);
    if (rounded >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(rounded);
}

std::optional<std::chrono::sys_seconds> time_field(const std::vector<fit_activity::Field>& fields,
                                                   std::string_view name) {
    const fit_activity::Field* field = find(fields, name);
    if (field == nullptr) return std::nullopt;
    const auto* timestamp = std::get_if<fit_activity::Timestamp>(&field->value);
    if (timestamp == nullptr) return std::nullopt;
    constexpr std::int64_t kLatest = std::numeric_limits<std::int64_t>::max() - fit::kFitEpochUnixSeconds;
    if (timestamp->seconds_since_fit_epoch > kLatest) return std::nullopt;
    return std::chrono::sys_seconds{
        std::chrono::seconds{timestamp->seconds_since_fit_epoch + fit::kFitEpochUnixSeconds}};
}

std::uint64_t to_metres(std::optional<double> value) {
    if (!value || !(*value > 0)) return 0;
    const double rounded = std::round(*value);
    // 2^64 is exactly representable; anything at or beyond it saturates.
    if (rounded >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(rounded);
}

util::Duration to_seconds(std::optional<double> value) {
    if (!value || !(*value > 0)) return util::Duration::zero();
    return calculators::saturating_whole_seconds(calculators::round_saturating(*value));
}

}  // namespace fit_activity

// Whatever plan a file holds, every planning rule must give its report line:
// no crash, no overflow, no sanitizer report. A hash of the input picks the
// block length and the thresholds, so the plan's JSON stays intact and odd
// settings are covered too.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calculators/plan_validation.h"
#include "io/plan_file.h"

namespace {

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 1099511628211ull;
    return hash;
}

model::Settings settings_from(std::uint64_t hash) {
    const auto take = [&hash](std::uint32_t range) {
        const auto value = static_cast<std::uint32_t>(hash % range);
        hash /= range;
        return value;
    };
    model::Settings settings;
    model::ValidationSettings& rules = settings.m_validation;
    settings.days_in_block = take(16);
    rules.m_block_count_per_period.m_min_blocks = take(8);
    rules.m_block_count_per_period.m_max_blocks = take(16);
    rules.m_block_volume_increments.m_threshold_percent = take(200);
    rules.m_longest_run_share.m_min_runs = take(6);
    rules.m_short_repeated_run_cap.m_max_reps = take(20);
    rules.m_threshold_run_share.m_min_runs = take(4);
    rules.m_max_intensity_run_share.m_threshold_percent = take(101);
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto plan = io::parse_plan_json(bytes);
    if (!plan) return 0;
    const auto checks = calculators::build_plan_validation_checks(&*plan, settings_from(fnv1a(bytes)));
    if (checks.size() != 12) __builtin_trap();
    for (const auto& check : checks)
        if (check.title.empty() || check.detail.empty()) __builtin_trap();
    return 0;
}

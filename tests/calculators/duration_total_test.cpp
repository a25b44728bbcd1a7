#include "calculators/duration_total.h"

#include <gtest/gtest.h>

#include <vector>

namespace calculators {
namespace {

using util::Duration;

Duration parts(std::int64_t seconds, std::int64_t nanos) { return *Duration::from_parts(seconds, nanos); }

struct TotalCase {
    const char* name;
    std::vector<Duration> durations;
    Duration total;
};

TEST(DurationTotal, sums_exactly_and_clamps_only_the_result) {
    const TotalCase cases[] = {
        {"nothing", {}, Duration::zero()},
        {"nanoseconds carry into seconds", {parts(1, 600'000'000), parts(2, 700'000'000)}, parts(4, 300'000'000)},
        {"negative parts", {parts(-1, 500'000'000), parts(0, 200'000'000)}, parts(-1, 700'000'000)},
        {"back below the limit", {Duration::max(), Duration::max(), -Duration::max()}, Duration::max()},
        {"above the limit", {Duration::max(), Duration::from_seconds(1)}, Duration::max()},
        {"just above the limit by a nanosecond", {Duration::max(), parts(0, 1)}, Duration::max()},
        {"below the limit", {Duration::min(), Duration::min()}, Duration::min()},
        {"just below the limit by a nanosecond", {Duration::min(), -parts(0, 1)}, Duration::min()},
        {"exactly the limit", {Duration::min()}, Duration::min()},
    };
    for (const auto& c : cases) {
        DurationTotal total;
        for (const Duration d : c.durations) total.add(d);
        EXPECT_EQ(total.value(), c.total) << c.name;
    }
}

TEST(DurationTotal, merges_partial_totals) {
    DurationTotal first;
    first.add(parts(10, 900'000'000));
    DurationTotal second;
    second.add(parts(5, 200'000'000));
    first.add(second);
    EXPECT_EQ(first.value(), parts(16, 100'000'000));
}

}  // namespace
}  // namespace calculators

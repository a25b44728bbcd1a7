#include "calculators/plan_numbers.h"

#include <gtest/gtest.h>

#include "plan_fixtures.h"

namespace calculators {
namespace {

using fixtures::workout;
using Numbers = std::vector<std::uint32_t>;

TEST(plan_numbers, distinct_and_ascending_whatever_the_list_order) {
    const model::Plan plan =
        fixtures::plan({workout(3, 2), workout(1, 2), workout(1, 1), workout(3, 4), workout(1, 2)});
    EXPECT_EQ(period_numbers(plan), (Numbers{1, 3}));
    EXPECT_EQ(block_numbers(plan), (Numbers{1, 2, 4}));
    EXPECT_EQ(block_numbers(plan, 1), (Numbers{1, 2}));
    EXPECT_EQ(block_numbers(plan, 3), (Numbers{2, 4}));
    EXPECT_EQ(block_numbers(plan, 2), Numbers{});
    EXPECT_EQ(period_numbers(fixtures::plan({})), Numbers{});
}

}  // namespace
}  // namespace calculators

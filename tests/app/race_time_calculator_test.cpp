/*
 * Checks how the race time calculator picks its pace model on recompute: an absent file quietly
 * means the default model, an unusable one adds an error but still gives estimates, and a good one
 * replaces the default.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "app/calculator/calculator_state.h"
#include "support/temp_dir.h"

namespace {

TEST(RaceTimeCalculator, reportsABrokenModelButNotAMissingOne) {
    support::TempDir folder;
    app::RaceTimeCalculator calculator;
    calculator.rows[1].time = "20:00";

    calculator.recompute(folder.file("absent.json"));
    EXPECT_FALSE(calculator.model_error);
    EXPECT_EQ(calculator.estimates.times[4], "20:00");

    const std::string broken = folder.file("model.json");
    // Valid JSON without the required field, so it is the content that fails and not the parsing.
    support::write_text(broken, R"({"factors":{}})");
    calculator.recompute(broken);
    ASSERT_TRUE(calculator.model_error);
    // A search anchored at position 0 tests the beginning only; whatever follows the field name is
    // left open.
    EXPECT_EQ(calculator.model_error->rfind(
                  "Failed to load run pace model from " + broken + ": missing field `run_pace_estimate_factors`", 0),
              0u)
        << *calculator.model_error;
    EXPECT_EQ(calculator.estimates.times[4], "20:00");  // the default model still answers

    support::write_text(broken, R"({"run_pace_estimate_factors":{"5k-10k":2.1}})");
    calculator.recompute(broken);
    EXPECT_FALSE(calculator.model_error);
    // 20:00 times 2.1 is 42:00. The other entries are empty because a loaded model is not filled
    // up with default factors.
    EXPECT_EQ(calculator.estimates.times, (std::array<std::string, 5>{"", "", "42:00", "", ""}));
}

}  // namespace

/*
 * Pins down how one page of the Garmin activity list is read from JSON: which gaps and extras are
 * accepted, which inputs fail the whole page, and how too many entries are reported. The tests
 * pass the parser a text and the number of entries asked for, then check the entries or the
 * message.
 */
#include <gtest/gtest.h>

#include "garmin/activity_list.h"

namespace {

TEST(GarminActivityList, ReadsEntriesSkipsUnknownMembersAndDefaultsMissingOnes) {
    // The first identifier is the largest 64-bit unsigned value, which a signed or floating-point
    // step on the way would damage.
    const auto page = garmin::parse_activity_list_page(R"([
        {"activityId": 18446744073709551615, "activityName": "Tempo", "startTimeLocal": "2025-05-14 07:12:00",
         "activityType": {"typeKey": "running", "typeId": 1, "parent": {"x": [1, 2]}}, "distance": 10024.6},
        {"summaryDTO": null},
        {"activityType": {}}
    ])",
                                                       99);
    ASSERT_TRUE(page) << page.message();
    ASSERT_EQ(page->size(), 3u);
    EXPECT_EQ((*page)[0], (garmin::GarminActivity{18446744073709551615u, "2025-05-14 07:12:00", {"running"}}));
    // A missing member leaves its default, whereas the next test shows that a null one is an
    // error.
    EXPECT_EQ((*page)[1], garmin::GarminActivity{});
    EXPECT_EQ((*page)[2], garmin::GarminActivity{});
    EXPECT_TRUE(garmin::parse_activity_list_page(" [] ", 99)->empty());
}

TEST(GarminActivityList, AnyMemberOfTheWrongTypeFailsThePage) {
    // One bad entry costs the good ones too, as in the second case. 18446744073709551616 is one
    // past the 64-bit range and must fail rather than wrap to 0.
    for (const char* json : {
             R"([{"activityId": null}])",
             R"([{"activityId": 1}, {"startTimeLocal": null}])",
             R"([{"activityType": null}])",
             R"([{"activityType": {"typeKey": null}}])",
             R"([{"activityId": -1}])",
             R"([{"activityId": 1.5}])",
             R"([{"activityId": 18446744073709551616}])",
             R"([{"activityId": "12"}])",
             R"([{"activityId": 1, "activityId": 2}])",
             R"({"activities": []})",
             R"([{"activityId": 1}] trailing)",
             R"([{"activityId": 1})",
             "",
             "[null]",
         }) {
        const auto page = garmin::parse_activity_list_page(json, 99);
        ASSERT_FALSE(page) << json;
        EXPECT_FALSE(page.message().empty());
    }
}

TEST(GarminActivityList, aPageWithMoreEntriesThanAskedForFailsWithTheirCount) {
    const std::pair<std::size_t, const char*> cases[] = {
        {2, "[{}, {}]"},
        {3, "[{}, {}, {}]"},
    };
    for (const auto& [count, json] : cases) EXPECT_EQ(garmin::parse_activity_list_page(json, 3)->size(), count);
    // The message needs the full count, so reading goes on past the limit.
    EXPECT_EQ(garmin::parse_activity_list_page("[{}, {}, {}, {}]", 3).message(),
              "the page holds 4 activities, more than the 3 asked for");
    std::string huge = "[{}";
    for (int i = 1; i < 2'000'000; ++i) huge += ",{}";
    huge += "]";
    EXPECT_EQ(garmin::parse_activity_list_page(huge, 99).message(),
              "the page holds 2000000 activities, more than the 99 asked for");
}

}  // namespace

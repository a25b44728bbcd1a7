#include <gtest/gtest.h>

#include "util/logging.h"

namespace {

TEST(Logging, SuppressesTheGuiStackByFirstSegmentOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"qt", true},
        {"qt::qpa::xcb", true},
        {"wayland_client::proxy", true},
        {"dbus", true},
        {"pacewright", false},
        {"pacewright::io", false},
        {"pacewright::gui::app_icon", false},
        {"qtx", false},
        {"xcbfoo::bar", false},
        {"", false},
    };
    for (const auto& [target, suppressed] : cases) EXPECT_EQ(util::is_suppressed_target(target), suppressed) << target;
}

}  // namespace

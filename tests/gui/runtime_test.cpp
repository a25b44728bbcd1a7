#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "gui/runtime/runtime.h"
#include "qt_app.h"

namespace {

// The job ends the process with code 3 unless quitting gave up on it first,
// which ends the process normally.
TEST(RuntimeDeathTest, quittingGivesUpOnAJobThatIgnoresItsStopRequest) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            testing_gui::qt_app();
            gui::Runtime runtime(app::App{app::Platform::without_dialogs()});
            runtime.start(app::effect::RunJob{[](const app::JobContext&) -> app::Message {
                std::this_thread::sleep_for(std::chrono::seconds(20));
                std::_Exit(3);
            }});
        },
        ::testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace

#include <cstring>

#include <gtest/gtest.h>

#include "util/shared_library.h"

namespace {

TEST(SharedLibrary, FindsFunctionsAndNamesWhatIsMissing) {
    auto libc = util::SharedLibrary::open("libc.so.6");
    ASSERT_TRUE(libc) << libc.message();
    decltype(&std::strlen) length = nullptr;
    libc->bind(length, "strlen");
    ASSERT_TRUE(libc->status());
    EXPECT_EQ(length("pace"), 4u);

    decltype(&std::strlen) absent = nullptr;
    libc->bind(absent, "pacewright_no_such_function");
    libc->bind(length, "strlen");  // a later find does not hide the first miss
    EXPECT_EQ(absent, nullptr);
    EXPECT_EQ(libc->status().message(), "libc.so.6 has no function pacewright_no_such_function");
}

TEST(SharedLibrary, SaysWhichLibraryCouldNotBeLoaded) {
    const auto missing = util::SharedLibrary::open("libpacewright-absent.so.1");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.message().starts_with("could not load libpacewright-absent.so.1: ")) << missing.message();
}

}  // namespace

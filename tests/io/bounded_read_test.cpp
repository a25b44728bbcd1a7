/*
 * Checks that io::read_file accepts only regular files within the size cap of their kind, and that
 * io::read_cached_activities survives a folder of awkward entries. Each test fills its own
 * temporary folder, runs a reader on it and compares exact bytes, messages or lists. The cache
 * tests also hand the known map of one result to a later call, which shows when a remembered
 * summary stands in for decoding.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stop_token>

#include <gtest/gtest.h>

#include "io/cached_activities.h"
#include "io/files.h"
#include "support/temp_dir.h"

namespace {

// A file of `size` bytes that takes no room on the disk.
void make_sparse_file(const std::string& path, std::size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A failed ASSERT returns from this helper only, so the calling test carries on after it.
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    ::close(fd);
}

class BoundedRead : public ::testing::Test {
protected:
    support::TempDir dir;
};

// None of these may block or fill the memory: a pipe without a writer, a
// device that never ends, a file far beyond the cap.
TEST_F(BoundedRead, refusesWhatIsNotASmallEnoughRegularFileAndNamesIt) {
    // Opening a pipe for reading normally waits for a writer, so reaching the assertions at all is
    // part of the check.
    ASSERT_EQ(::mkfifo(dir.file("y.fit").c_str(), 0644), 0);
    // A device reports no useful size, so comparing sizes alone would let this one through and the
    // read would never end.
    std::filesystem::create_symlink("/dev/zero", dir.file("zero.fit"));
    std::filesystem::create_directory(dir.file("folder.json"));
    // That is 3 GiB, 48 times the 64 MiB cap. The std::size_t keeps the shift from overflowing a
    // 32-bit int.
    make_sparse_file(dir.file("big.fit"), std::size_t{3} << 30);
    // One byte over the cap is the smallest size that must be refused; the next test covers the
    // cap itself.
    make_sparse_file(dir.file(".env"), io::max_file_bytes(io::FileKind::GarminEnvironment) + 1);
    make_sparse_file(dir.file("plan.json"), io::max_file_bytes(io::FileKind::Plan) + 1);
    make_sparse_file(dir.file("bundle.pem"), io::max_file_bytes(io::FileKind::CertificateBundle) + 1);
    make_sparse_file(dir.file("settings.json"), io::max_file_bytes(io::FileKind::Settings) + 1);
    struct Case {
        std::string name;
        io::FileKind kind;
        std::string error;
    };
    // The last case, gone.json, is never created, so its message is the system's own and carries
    // no file name.
    for (const Case& c : {
             Case{"y.fit", io::FileKind::FitActivity, "y.fit is not a regular file"},
             Case{"zero.fit", io::FileKind::FitActivity, "zero.fit is not a regular file"},
             Case{"folder.json", io::FileKind::Plan, "folder.json is a folder, not a file"},
             Case{"big.fit", io::FileKind::FitActivity, "big.fit is larger than 64 MiB"},
             Case{".env", io::FileKind::GarminEnvironment, ".env is larger than 64 KiB"},
             Case{"plan.json", io::FileKind::Plan, "plan.json is larger than 256 MiB"},
             Case{"bundle.pem", io::FileKind::CertificateBundle, "bundle.pem is larger than 16 MiB"},
             Case{"settings.json", io::FileKind::Settings, "settings.json is larger than 1 MiB"},
             Case{"gone.json", io::FileKind::Settings, "No such file or directory (os error 2)"},
         }) {
        SCOPED_TRACE(c.name);
        const auto bytes = io::read_file(dir.file(c.name), c.kind);
        ASSERT_FALSE(bytes.ok());
        // The reader is given the full path, yet its refusals name only the last part of it.
        EXPECT_EQ(bytes.message(), c.error);
    }
}

TEST_F(BoundedRead, readsAFileUpToItsCapExactly) {
    const std::string at_cap(io::max_file_bytes(io::FileKind::GarminEnvironment), 'k');
    support::write_text(dir.file(".env"), at_cap);
    EXPECT_EQ(*io::read_file(dir.file(".env"), io::FileKind::GarminEnvironment), at_cap);
    // An empty file is a successful read of no bytes, not an error.
    support::write_text(dir.file("empty.json"), "");
    EXPECT_EQ(*io::read_file(dir.file("empty.json"), io::FileKind::Plan), "");
}

TEST(CachedActivities, aHostileCacheGivesOneUnreadableEntryPerFileAndNoHang) {
    support::TempDir cache;
    ASSERT_EQ(::mkfifo(cache.file("y.fit").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", cache.file("zero.fit"));
    std::filesystem::create_directory(cache.file("folder.fit"));
    make_sparse_file(cache.file("big.fit"), std::size_t{3} << 30);
    support::write_text(cache.file("notes.txt"), "not listed");
    const io::CachedActivities read = io::read_cached_activities({}, cache.path().string());
    EXPECT_TRUE(read.activities.empty());
    // Entries come in name order although y.fit was made first. The link zero.fit and the folder
    // are left out, as is notes.txt.
    EXPECT_EQ(read.unreadable, (std::vector<io::UnreadableActivity>{
                                   {"big.fit", "big.fit could not be read: big.fit is larger than 64 MiB"},
                                   {"y.fit", "y.fit could not be read: y.fit is not a regular file"}}));
    // Refused files are remembered too: big.fit and y.fit.
    EXPECT_EQ(read.known.size(), 2u);
}

TEST(CachedActivities, aFileIsDecodedAgainOnlyWhenItsSizeOrTimeChanged) {
    support::TempDir cache;
    support::write_text(cache.file("run.fit"), "not a fit file");
    const io::CachedActivities first = io::read_cached_activities({}, cache.path().string());
    ASSERT_EQ(first.unreadable.size(), 1u);

    // What is known stands in for the file while it stays as it was.
    io::ActivitySummaryCache known = first.known;
    // Decoding this file can't produce such a summary, so getting it back proves that the file was
    // not decoded.
    fit_activity::FitActivitySummary remembered;
    remembered.file_name = "run.fit";
    remembered.distance = 5000;
    known.at("run.fit").read = remembered;
    const io::CachedActivities again = io::read_cached_activities({}, cache.path().string(), known);
    EXPECT_EQ(again.activities, std::vector{remembered});
    EXPECT_TRUE(again.unreadable.empty());

    // The time is moved by hand because a quick rewrite could keep the same timestamp. Size and
    // content stay equal, so the time alone must trigger the new decoding.
    const auto later = std::filesystem::last_write_time(cache.file("run.fit")) + std::chrono::seconds(5);
    std::filesystem::last_write_time(cache.file("run.fit"), later);
    const io::CachedActivities changed = io::read_cached_activities({}, cache.path().string(), known);
    EXPECT_TRUE(changed.activities.empty());
    EXPECT_EQ(changed.unreadable, first.unreadable);
    EXPECT_EQ(support::read_text(cache.file("run.fit")), "not a fit file");
}

TEST(CachedActivities, aStopRequestEndsTheReadingBetweenFiles) {
    support::TempDir cache;
    support::write_text(cache.file("a.fit"), "not a fit file");
    std::stop_source stop;
    // The stop is requested before the call, so not even a.fit may appear in the result, whether
    // as unreadable or as known.
    stop.request_stop();
    EXPECT_EQ(io::read_cached_activities(stop.get_token(), cache.path().string()), io::CachedActivities{});
}

}  // namespace

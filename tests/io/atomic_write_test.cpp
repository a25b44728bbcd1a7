// The atomic writer on a real file system: links, modes, owners, and an
// unprivileged user for the cases that a root process would walk through.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "io/files.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;

// Owner for files that should belong to the unprivileged user, and used as the group as well.
// Handing files over with chown needs a privileged test process.
constexpr uid_t kNobody = 65534;

// Uses lstat, so a symbolic link is described itself and not its target. If the call fails, the
// test is marked failed and the zeroed struct is returned.
struct stat stat_of(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// Counts direct entries, hidden ones included but not "." and "..". A temporary file left behind
// by the writer would raise the number.
std::size_t entries_in(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// What the writer says when run as the unprivileged user: "ok" or its error.
std::string write_unprivileged(const std::string& path, const std::string& bytes) {
    return support::run_unprivileged([&] {
        const auto status = io::write_file_atomically(path, bytes);
        return status ? std::string("ok") : status.message();
    });
}

// A folder the unprivileged user may enter, and write into when `writable`.
void open_folder(const fs::path& folder, bool writable) {
    // chmod sets the mode exactly, whereas the mode of a newly made folder is cut down by the
    // umask. Both modes let others enter and list the folder.
    ASSERT_EQ(::chmod(folder.c_str(), writable ? 0777 : 0755), 0);
}

TEST(AtomicWrite, SavesThroughLinksIntoTheFileTheyPointTo) {
    support::TempDir dir;
    fs::create_directory(dir.path() / "synced");
    const std::string real = dir.file("synced/plan.json");
    support::write_text(real, "old");
    const struct {
        std::string link;
        std::string target;
    } cases[] = {
        {dir.file("absolute.json"), real},
        {dir.file("relative.json"), "synced/plan.json"},
        {dir.file("chain.json"), "absolute.json"},
    };
    for (const auto& [link, target] : cases) {
        fs::create_symlink(target, link);
        // The text differs for each link, so a write that went astray cannot be hidden by the one
        // before it.
        ASSERT_TRUE(io::write_file_atomically(link, "new via " + link)) << link;
        // Renaming a new file over the link would leave a plain file here and the old content in
        // the real one.
        EXPECT_TRUE(fs::is_symlink(link)) << link;
        EXPECT_EQ(support::read_text(real), "new via " + link);
    }
    EXPECT_EQ(entries_in(dir.path() / "synced"), 1u);
    // The folder and the three links; anything more would be a leftover.
    EXPECT_EQ(entries_in(dir.path()), 4u);

    // A link to a file not made yet creates that file.
    fs::create_symlink("synced/later.json", dir.file("dangling.json"));
    ASSERT_TRUE(io::write_file_atomically(dir.file("dangling.json"), "made"));
    EXPECT_TRUE(fs::is_symlink(dir.file("dangling.json")));
    EXPECT_EQ(support::read_text(dir.file("synced/later.json")), "made");

    // A link to itself never resolves, so the save must end with an error instead of following it
    // forever.
    fs::create_symlink("loop.json", dir.file("loop.json"));
    EXPECT_EQ(io::write_file_atomically(dir.file("loop.json"), "x").message(),
              "Too many levels of symbolic links (os error 40)");
}

TEST(AtomicWrite, RefusesAFileTheUserMayNotWriteBeforeWritingAnything) {
    support::TempDir dir;
    // The folder is open to everyone, so a rename over either file would be allowed. The refusal
    // therefore has to come from the files' own modes.
    open_folder(dir.path(), true);
    const std::string read_only = dir.file("read-only.json");
    const std::string someone_elses = dir.file("someone-elses.json");
    support::write_text(read_only, "kept");
    support::write_text(someone_elses, "kept");
    ASSERT_EQ(::chown(read_only.c_str(), kNobody, kNobody), 0);
    // Mode 0444 withholds writing even from the owner, which is the unprivileged user here.
    ASSERT_EQ(::chmod(read_only.c_str(), 0444), 0);
    // Still owned by the user running the tests, so the unprivileged user falls under the last
    // digit, which allows reading only.
    ASSERT_EQ(::chmod(someone_elses.c_str(), 0644), 0);
    for (const std::string& path : {read_only, someone_elses}) {
        EXPECT_EQ(write_unprivileged(path, "replaced"), "Permission denied (os error 13)") << path;
        EXPECT_EQ(support::read_text(path), "kept");
    }
    EXPECT_EQ(entries_in(dir.path()), 2u);
}

TEST(AtomicWrite, WritesInPlaceWhereReplacingWouldLoseTheFilesIdentity) {
    support::TempDir dir;
    // Finding a path needs permission to enter each folder on the way, so the outer one is opened
    // for entry as well.
    open_folder(dir.path(), false);
    const std::string in_closed_folder = dir.file("closed/plan.json");
    fs::create_directory(dir.path() / "closed");
    // The unprivileged user owns the file but cannot create another beside it, which rules out
    // writing a new file and renaming it.
    open_folder(dir.path() / "closed", false);
    // Longer than the new text on purpose: without cutting the file to length, "new" would read
    // back as "new content that is longer".
    support::write_text(in_closed_folder, "old content that is longer");
    ASSERT_EQ(::chown(in_closed_folder.c_str(), kNobody, kNobody), 0);

    // Writable by the unprivileged user, owned by root: a new file could not
    // be given back to root.
    fs::create_directory(dir.path() / "open");
    open_folder(dir.path() / "open", true);
    const std::string roots = dir.file("open/roots.json");
    support::write_text(roots, "old");
    ASSERT_EQ(::chmod(roots.c_str(), 0666), 0);

    for (const std::string& path : {in_closed_folder, roots}) {
        const struct stat before = stat_of(path);
        EXPECT_EQ(write_unprivileged(path, "new"), "ok") << path;
        EXPECT_EQ(support::read_text(path), "new");
        const struct stat after = stat_of(path);
        // The same inode number shows that the file was overwritten and not replaced.
        EXPECT_EQ(after.st_ino, before.st_ino) << path;
        EXPECT_EQ(after.st_uid, before.st_uid) << path;
        EXPECT_EQ(entries_in(fs::path(path).parent_path()), 1u) << path;
    }
}

TEST(AtomicWrite, HardLinkedFilesStayLinked) {
    support::TempDir dir;
    const std::string first = dir.file("plan.json");
    const std::string second = dir.file("backup-link.json");
    support::write_text(first, "old");
    fs::create_hard_link(first, second);
    // Replacing the file would give this name a new inode and leave the other name with the old
    // content.
    ASSERT_TRUE(io::write_file_atomically(first, "new"));
    EXPECT_EQ(support::read_text(second), "new");
    EXPECT_EQ(stat_of(first).st_ino, stat_of(second).st_ino);
    EXPECT_EQ(entries_in(dir.path()), 2u);
}

TEST(AtomicWrite, ReplacementKeepsOwnerGroupAndMode) {
    support::TempDir dir;
    const std::string path = dir.file("plan.json");
    support::write_text(path, "old");
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const struct stat before = stat_of(path);
    ASSERT_TRUE(io::write_file_atomically(path, "new", io::Flush::Deferred));
    const struct stat after = stat_of(path);
    EXPECT_NE(after.st_ino, before.st_ino) << "a single-linked file in an open folder is replaced, not overwritten";
    EXPECT_EQ(after.st_uid, kNobody);
    EXPECT_EQ(after.st_gid, kNobody);
    // The mask drops the file type bits from st_mode and keeps the permission, set-id and sticky
    // bits.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(support::read_text(path), "new");
}

TEST(AtomicWrite, NewFilesTakeTheUmaskAndFoldersAreRefused) {
    support::TempDir dir;
    // With this mask a file asked for with 0666 gets 0640, the mode checked below. The mask
    // belongs to the whole process, so it is put back before any assertion can leave the test.
    const mode_t old_mask = ::umask(027);
    const auto status = io::write_file_atomically(dir.file("new.json"), "x");
    ::umask(old_mask);
    ASSERT_TRUE(status) << status.message();
    EXPECT_EQ(stat_of(dir.file("new.json")).st_mode & 07777, 0640u);

    EXPECT_EQ(io::write_file_atomically(dir.path().string(), "x").message(), "Is a directory (os error 21)");
    // The missing parent folder is reported, not created.
    EXPECT_EQ(io::write_file_atomically(dir.file("missing/new.json"), "x").message(),
              "No such file or directory (os error 2)");
    EXPECT_TRUE(io::sync_folder(dir.path().string()));
    EXPECT_FALSE(io::sync_folder(dir.file("missing")));
}

// A file system of 64 KiB of its own, so that a save can run out of room.
class SmallDisk {
public:
    // Mounting needs privileges that a test run may lack, so a failure is kept as text for the
    // test to skip on. The outer folder is opened for entry because the unprivileged user has to
    // pass through it.
    SmallDisk() : m_folder(m_dir.path() / "disk") {
        fs::create_directory(m_folder);
        open_folder(m_dir.path(), false);
        if (::mount("tmpfs", m_folder.c_str(), "tmpfs", 0, "size=64k,mode=0777") != 0) m_error = std::strerror(errno);
    }
    ~SmallDisk() {
        // Unmounts only what was mounted. This body runs before the members are destroyed, so the
        // disk is gone before m_dir is.
        if (m_error.empty()) ::umount(m_folder.c_str());
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Why there is no small disk here, or empty.
    const std::string& error() const { return m_error; }
    const fs::path& folder() const { return m_folder; }

private:
    // Must stay above m_folder: members are initialised in the order of declaration, and m_folder
    // is built from this path.
    support::TempDir m_dir;
    fs::path m_folder;
    std::string m_error;
};

TEST(AtomicWrite, aFullDiskLeavesAFileWrittenInPlaceWholeAndSaysSo) {
    // Fits on the 65,536-byte disk but leaves at most 25,536 bytes free, so not even a second copy
    // of the old content would fit beside it.
    const std::string old_content(40000, 'o');
    const std::string new_content(120000, 'n');  // more than the disk holds
    enum class Reason { ClosedFolder, SecondHardLink, ForeignOwner };
    // Each reason forces writing in place in its own way and gets a fresh disk, so one round
    // cannot use up the room of the next.
    for (const Reason reason : {Reason::ClosedFolder, Reason::SecondHardLink, Reason::ForeignOwner}) {
        // A failure shows the reason as its number, counted from 0 for ClosedFolder.
        SCOPED_TRACE(static_cast<int>(reason));
        SmallDisk disk;
        // Leaves the whole test, not just this round.
        if (!disk.error().empty()) GTEST_SKIP() << "No small tmpfs can be mounted here: " << disk.error();
        // A folder of its own, since the root of the disk is writable by everyone and the cases
        // need different modes.
        const fs::path folder = disk.folder() / "plans";
        fs::create_directory(folder);
        const std::string path = (folder / "plan.json").string();
        support::write_text(path, old_content);
        std::string other_name;
        std::string outcome;
        switch (reason) {
            case Reason::ClosedFolder:
                // The file is the unprivileged user's own, but the folder then closes, so no new
                // file can be put beside it.
                ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
                open_folder(folder, false);
                outcome = write_unprivileged(path, new_content);
                break;
            case Reason::SecondHardLink:
                other_name = (folder / "backup.json").string();
                // This case runs without changing user: the second name alone is the reason not to
                // replace the file.
                fs::create_hard_link(path, other_name);
                outcome = io::write_file_atomically(path, new_content).message();
                break;
            case Reason::ForeignOwner:
                // Anyone may write the file and the folder is open, but the unprivileged user
                // could not give a new file back to its present owner.
                ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
                open_folder(folder, true);
                outcome = write_unprivileged(path, new_content);
                break;
        }
        EXPECT_EQ(outcome, "No space left on device (os error 28). The file on disk is unchanged.");
        // Compared as a whole: a 40,000-byte difference helps no one reading the log.
        EXPECT_TRUE(support::read_text(path) == old_content) << "the file on disk changed";
        if (!other_name.empty()) {
            EXPECT_TRUE(support::read_text(other_name) == old_content) << "the other name's content changed";
        }
        // The plan alone, or the plan and its second name; a failed save must leave no partial
        // file behind.
        EXPECT_EQ(entries_in(folder), other_name.empty() ? 1u : 2u);
    }
}

}  // namespace

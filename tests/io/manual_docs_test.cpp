/*
 * Covers how a folder of Markdown pages becomes the manual: listing the file names, deriving a
 * title for each page, and loading a page's text. The tests build real folders in a temporary
 * directory, with links, a pipe and oversized files among the pages. Listing goes by names alone,
 * so an entry may be listed that loading later refuses. Building the entries joins the three steps
 * and keeps such a page under its file name.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "io/files.h"
#include "io/manual_docs.h"
#include "support/temp_dir.h"

namespace {

using io::derive_markdown_title;
using io::title_case_stem;

// The extension counts in any mix of cases, but a bare `.md` has no stem and is left out, as is a
// name that is not UTF-8. Sorting by bytes puts `A.MD` before `b.md`.
TEST(ManualDocs, listsMarkdownFilesByteWiseSorted) {
    support::TempDir docs;
    for (const char* name :
         {"b.md", "A.MD", "notes.txt", "c.Md", "d.mD", ".md", "e.mdx", "f.markdown", "g.md.bak", "bad\xff.md", "x.md"})
        support::write_text(docs.file(name), "# T\n");
    // A folder with a matching name is listed too; it is load_markdown_file that refuses it.
    std::filesystem::create_directory(docs.file("sub.md"));
    EXPECT_EQ(io::list_markdown_files(docs.path().string()),
              (std::vector<std::string>{"A.MD", "b.md", "c.Md", "d.mD", "sub.md", "x.md"}));
    // A missing folder, or a file given as the folder, yields an empty list and no error.
    EXPECT_TRUE(io::list_markdown_files(docs.file("missing")).empty());
    EXPECT_TRUE(io::list_markdown_files(docs.file("b.md")).empty());
}

// A title needs one `#`, a space and some text on the very first line. Spaces around it and the
// `\r` of a Windows line end are dropped. Otherwise the title comes from the file name, so
// `quick-start_guide.md` gives "Quick Start Guide".
TEST(ManualDocs, titleComesFromAFirstLineHeadingOnly) {
    struct Case {
        std::string file_name, content, title;
    };
    for (const Case& c : {
             Case{"x.md", "   # Training Basics   \nmore", "Training Basics"},
             Case{"x.md", "# Windows\r\nline", "Windows"},
             Case{"x.md", "# Only line", "Only line"},
             Case{"getting_started.md", "# \nmore", "Getting Started"},
             Case{"getting_started.md", "#Title", "Getting Started"},
             Case{"getting_started.md", "## Sub", "Getting Started"},
             Case{"getting_started.md", "\n# Later", "Getting Started"},
             Case{"getting_started.md", "", "Getting Started"},
             Case{"quick-start_guide.md", "text", "Quick Start Guide"},
         }) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(derive_markdown_title(c.file_name, c.content), c.title);
    }
}

// Runs of `_`, `-` and spaces separate words, and empty words vanish. Just the first letter of a
// word is raised and the rest is kept, so `FAQ` stays as it is and `1st` gains no capital.
TEST(ManualDocs, titleCaseStem) {
    EXPECT_EQ(title_case_stem("getting_started"), "Getting Started");
    EXPECT_EQ(title_case_stem("fit-export_Guide"), "Fit Export Guide");
    EXPECT_EQ(title_case_stem("FAQ"), "FAQ");
    EXPECT_EQ(title_case_stem("__a--b  c_"), "A B C");
    EXPECT_EQ(title_case_stem(""), "");
    EXPECT_EQ(title_case_stem("---"), "");
    // Upper case of a letter may be longer than the letter itself.
    EXPECT_EQ(title_case_stem("\xc3\x9f"
                              "lauf"),
              "SSlauf");                                                           // ß
    EXPECT_EQ(title_case_stem("\xc3\xa9tape_\xce\xb1"), "\xc3\x89tape \xce\x91");  // é, α
    EXPECT_EQ(title_case_stem("\xef\xac\x81nish"), "FInish");                      // the ligature fi
    EXPECT_EQ(title_case_stem("1st"), "1st");
}

// Gives each test a temporary folder of its own. `folder` is initialized from `docs`, so it must
// stay declared after it.
class LoadMarkdown : public ::testing::Test {
protected:
    support::TempDir docs;
    std::string folder = docs.path().string();
};

TEST_F(LoadMarkdown, readsUtf8Pages) {
    support::write_text(docs.file("a.md"), "# Ä\n");
    EXPECT_EQ(*io::load_markdown_file(folder, "a.md"), "# Ä\n");
}

TEST_F(LoadMarkdown, refusesWhatIsNotAPage) {
    support::write_text(docs.file("latin1.md"), "# Caf\xe9\n");
    // Taken from the loader's own limit, so that the two files sit on either side of it: max_bytes
    // is accepted, one byte more is refused.
    const std::size_t max_bytes = io::max_file_bytes(io::FileKind::ManualPage);
    support::write_text(docs.file("huge.md"), std::string(max_bytes + 1, 'x'));
    support::write_text(docs.file("limit.md"), std::string(max_bytes, 'x'));
    std::filesystem::create_directory(docs.file("dir.md"));
    // Nothing ever writes to this pipe, so a loader that opened it in the ordinary blocking way
    // would hang the test.
    ASSERT_EQ(::mkfifo(docs.file("pipe.md").c_str(), 0644), 0);
    support::write_text(docs.file("outside.md"), "secret");
    std::filesystem::create_directory(docs.file("inner"));
    std::filesystem::create_symlink("/etc/passwd", docs.file("passwd.md"));
    // The target is relative to the link's own folder, so it leads out of `inner` to `outside.md`
    // one level up.
    std::filesystem::create_symlink("../outside.md", docs.file("inner/escape.md"));
    support::write_text(docs.file("inner/page.md"), "inside");
    std::filesystem::create_symlink("page.md", docs.file("inner/alias.md"));
    struct Case {
        std::string name, error;
    };
    for (const Case& c :
         {Case{"latin1.md", "stream did not contain valid UTF-8"}, Case{"huge.md", "huge.md is larger than 1 MiB"},
          Case{"dir.md", "dir.md is a folder, not a file"}, Case{"pipe.md", "pipe.md is not a regular file"},
          Case{"gone.md", "No such file or directory (os error 2)"},
          Case{"../outside.md", "No such file or directory (os error 2)"},
          Case{"..", "No such file or directory (os error 2)"},
          Case{"passwd.md", "No such file or directory (os error 2)"},
          Case{"escape.md", "No such file or directory (os error 2)"}}) {
        SCOPED_TRACE(c.name);
        // These two names are looked up from `inner`; for them `outside.md` exists but lies
        // outside the folder given. The reply is the same as for a missing file, so it does not
        // tell that the target is there.
        const bool in_inner = c.name == "../outside.md" || c.name == "escape.md";
        const auto text = io::load_markdown_file(in_inner ? docs.file("inner") : folder, c.name);
        ASSERT_FALSE(text.ok());
        EXPECT_EQ(text.message(), c.error);
    }
    EXPECT_TRUE(io::load_markdown_file(folder, "limit.md").ok());
    // A link to another page of the same folder is a page.
    const auto alias = io::load_markdown_file(docs.file("inner"), "alias.md");
    ASSERT_TRUE(alias.ok()) << alias.message();
    EXPECT_EQ(*alias, "inside");
}

TEST_F(LoadMarkdown, entriesFallBackToTheFileNameWhenUnreadable) {
    support::write_text(docs.file("a_page.md"), "# First Page\r\n");
    support::write_text(docs.file("b_page.md"), "no heading");
    support::write_text(docs.file("c.md"), "# Caf\xe9\n");
    // `b_page.md` can be read but has no heading, so its title is made from the stem. `c.md` is
    // not UTF-8 and shows its plain file name, not "C".
    EXPECT_EQ(
        io::load_manual_entries(folder),
        (std::vector<io::ManualDocEntry>{{"a_page.md", "First Page"}, {"b_page.md", "B Page"}, {"c.md", "c.md"}}));
}

}  // namespace

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

// The user manual: Markdown pages in one folder, listed by name and titled
// from their first heading.
namespace io {

struct ManualDocEntry {
    std::string file_name;  // inside the docs folder, with its extension
    std::string title;      // what the page list shows
    bool operator==(const ManualDocEntry&) const = default;
};

// The Markdown files (extension "md" in any case, UTF-8 names) directly in
// `folder`, sorted byte-wise. A missing or unreadable folder lists nothing.
std::vector<std::string> list_markdown_files(const std::string& folder);

// The text of `folder/file_name`: fails with the system's message for a
// missing or unreadable file, a name that would leave the folder, a file
// above kMaxMarkdownBytes, or text that is not UTF-8.
util::Result<std::string> load_markdown_file(const std::string& folder, const std::string& file_name);

// The page title: the first line when it is a "# " heading, otherwise the
// file name's stem in title case.
std::string derive_markdown_title(std::string_view file_name, std::string_view content);
// "quick-start_guide" gives "Quick Start Guide": split at underscores,
// hyphens and blanks, first letter of each piece upper-cased.
std::string title_case_stem(std::string_view stem);

// One entry per listed file, titled from its content, or by its file name
// when it cannot be read.
std::vector<ManualDocEntry> load_manual_entries(const std::string& folder);

}  // namespace io

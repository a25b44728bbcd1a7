#include "io/manual_docs.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "io/files.h"
#include "io/folder_listing.h"
#include "util/text.h"
#include "util/utf8.h"

namespace io {
namespace {

// The names come from the listing, but a message can carry any text: only
// a plain name inside the folder is read.
bool is_plain_file_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string_view stem_of(std::string_view file_name) {
    const auto dot = file_name.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? file_name : file_name.substr(0, dot);
}

// False when `path` is a link whose target lies outside `folder`: a page
// may link to another page, never to the rest of the file system. A path
// that does not resolve is left for the read to report.
bool links_inside(const std::filesystem::path& path, const std::string& folder) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    if (error) return true;
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    if (error) return false;
    const auto [root_end, target_at] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    return root_end == root.end() && target_at != target.end();
}

}  // namespace

std::vector<std::string> list_markdown_files(const std::string& folder) { return list_file_names(folder, "md"); }

util::Result<std::string> load_markdown_file(const std::string& folder, const std::string& file_name) {
    if (!is_plain_file_name(file_name)) return system_error(ENOENT);
    const std::filesystem::path path = std::filesystem::path(folder) / file_name;
    if (!links_inside(path, folder)) return system_error(ENOENT);
    auto text = read_file(path.string(), FileKind::ManualPage);
    if (!text) return text;
    if (!util::is_valid_utf8(*text)) return util::fail("stream did not contain valid UTF-8");
    return text;
}

std::string derive_markdown_title(std::string_view file_name, std::string_view content) {
    std::string_view line = content.substr(0, content.find('\n'));
    if (content.find('\n') != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = util::trim(line);
    if (line.starts_with("# ")) {
        const std::string_view heading = util::trim(line.substr(2));
        if (!heading.empty()) return std::string(heading);
    }
    return title_case_stem(stem_of(file_name));
}

std::string title_case_stem(std::string_view stem) {
    std::string title;
    std::size_t start = 0;
    while (start <= stem.size()) {
        const std::size_t end = std::min(stem.find_first_of("_- ", start), stem.size());
        const std::string_view piece = stem.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        if (!title.empty()) title += ' ';
        if (const auto first = util::decode_utf8(piece)) {
            title += util::upper_case_utf8(first->value);
            title += piece.substr(first->length);
        } else {
            title += piece;
        }
    }
    return title;
}

std::vector<ManualDocEntry> load_manual_entries(const std::string& folder) {
    std::vector<ManualDocEntry> entries;
    for (std::string& name : list_markdown_files(folder)) {
        const auto content = load_markdown_file(folder, name);
        std::string title = content ? derive_markdown_title(name, *content) : name;
        entries.push_back({std::move(name), std::move(title)});
    }
    return entries;
}

}  // namespace io

// Manual pages and their names come from a folder anyone can write to: the
// title reader and the UTF-8 checks behind it must take any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io/manual_docs.h"
#include "util/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first line names the file, the rest is its content.
    const auto split = bytes.find('\n');
    const std::string_view name = bytes.substr(0, split);
    const std::string_view content = split == std::string_view::npos ? std::string_view{} : bytes.substr(split + 1);
    (void)io::derive_markdown_title(name, content);

    const std::string repaired = util::to_valid_utf8(bytes);
    if (!util::is_valid_utf8(repaired)) __builtin_trap();
    if (util::is_valid_utf8(bytes) && repaired != bytes) __builtin_trap();
    if (util::is_valid_utf8(name) && !util::is_valid_utf8(io::title_case_stem(name))) __builtin_trap();
    return 0;
}

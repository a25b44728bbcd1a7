#include "garmin/payload.h"

#include <algorithm>
#include <memory>

#include "fit_activity/activity_summary.h"
#include "garmin/libraries.h"

namespace garmin {
namespace {

bool is_fit_file(std::string_view bytes) { return bytes.size() >= 13 && bytes.substr(8, 4) == ".FIT"; }
bool is_zip_archive(std::string_view bytes) { return bytes.size() >= 4 && bytes.substr(0, 4) == "PK\x03\x04"; }

bool names_fit_file(std::string_view name) {
    if (name.size() < 4) return false;
    std::string ending(name.substr(name.size() - 4));
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return ending == ".fit";
}

// Archives exist only once libzip has been opened.
const ZipFunctions& libzip() { return zip_functions().value(); }

struct ArchiveClose {
    void operator()(zip_t* archive) const { libzip().discard(archive); }
};
struct EntryClose {
    void operator()(zip_file_t* entry) const { libzip().fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveClose>;

util::Result<Archive> open_archive(const ZipFunctions& zip, std::string_view bytes) {
    zip_error_t error;
    zip.error_init(&error);
    zip_source_t* source = zip.source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        std::string text = zip.error_strerror(&error);
        zip.error_fini(&error);
        return util::fail(std::move(text));
    }
    zip_t* archive = zip.open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        zip.source_free(source);
        std::string text = zip.error_strerror(&error);
        zip.error_fini(&error);
        return util::fail(std::move(text));
    }
    zip.error_fini(&error);
    return Archive(archive);
}

// Reads one entry in pieces, so a small archive that claims or inflates to
// gigabytes stops at the limit instead of filling the memory.
util::Result<std::string> read_entry(const ZipFunctions& zip, zip_t* archive, zip_uint64_t index, std::string_view name,
                                     std::size_t limit) {
    std::unique_ptr<zip_file_t, EntryClose> entry(zip.fopen_index(archive, index, 0));
    if (!entry) return util::fail(zip.strerror(archive));
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const zip_int64_t read = zip.fread(entry.get(), buffer, sizeof buffer);
        if (read < 0) return util::fail(zip.file_strerror(entry.get()));
        if (read == 0) return bytes;
        if (static_cast<std::size_t>(read) > limit - bytes.size())
            return util::fail("the archive's entry " + std::string(name) + " is larger than " + std::to_string(limit) +
                              " bytes");
        bytes.append(buffer, static_cast<std::size_t>(read));
    }
}

util::Result<std::string> first_fit_entry(std::string_view bytes, std::size_t limit) {
    const auto& zip = zip_functions();
    if (!zip) return zip.error();
    auto archive = open_archive(*zip, bytes);
    if (!archive) return archive.error();
    const zip_int64_t count = zip->get_num_entries(archive->get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        // Names that are not UTF-8 are read as code page 437.
        const char* name = zip->get_name(archive->get(), index, ZIP_FL_ENC_GUESS);
        if (!name) return util::fail(zip->strerror(archive->get()));
        if (names_fit_file(name)) return read_entry(*zip, archive->get(), index, name, limit);
    }
    return util::fail("downloaded archive holds no .fit file");
}

util::Result<std::string> fit_file_in(std::string_view payload, std::size_t limit) {
    if (is_fit_file(payload)) return std::string(payload);
    if (is_zip_archive(payload)) return first_fit_entry(payload, limit);
    return util::fail("downloaded activity is neither a ZIP archive nor a FIT file");
}

}  // namespace

util::Result<std::string> extract_fit_file(std::string_view payload, std::size_t limit) {
    auto file = fit_file_in(payload, limit);
    if (!file) return file;
    // A later sync only asks whether the file exists, so whatever is stored
    // stays: bytes that merely start like a FIT file must fail here, while
    // the next sync can still fetch them again.
    if (const auto activity = fit_activity::parse_activity("the downloaded file", *file); !activity)
        return activity.error();
    return file;
}

}  // namespace garmin

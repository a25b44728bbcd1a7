#include "io/settings_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "io/files.h"
#include "io/json_read.h"
#include "io/json_record_writer.h"
#include "io/settings_fields.h"

namespace io {
namespace {

template <class T>
Loaded<T> load_json_file(const std::string& path, util::Result<T> (*parse)(std::string_view)) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int code = errno;
        return {system_error(code), code == ENOENT ? LoadFailure::NotFound : LoadFailure::Invalid};
    }
    auto bytes = read_file(path, FileKind::Settings);
    if (!bytes) return {bytes.error(), LoadFailure::Invalid};
    return {parse(*bytes), LoadFailure::Invalid};
}

}  // namespace

util::Result<model::Settings> parse_settings_json(std::string_view bytes) {
    return json::parse_document<model::Settings>(bytes);
}

std::string settings_to_json(const model::Settings& settings) {
    constexpr int kIndent = 2;
    return json::record_to_json(settings, kIndent);
}

util::Status save_settings_to_json(const std::string& path, const model::Settings& settings) {
    if (auto status = create_parent_folders(path); !status) return status;
    if (auto status = write_file_atomically(path, settings_to_json(settings)); !status) return status;
    log_full_path("Saved settings to", path);
    return {};
}

Loaded<model::Settings> load_settings(const std::string& path) { return load_json_file(path, &parse_settings_json); }

util::Result<model::RunPaceModel> parse_run_pace_model_json(std::string_view bytes) {
    return json::parse_document<model::RunPaceModel>(bytes);
}

Loaded<model::RunPaceModel> load_run_pace_model(const std::string& path) {
    return load_json_file(path, &parse_run_pace_model_json);
}

}  // namespace io

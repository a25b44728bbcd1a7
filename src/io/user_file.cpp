#include "io/user_file.h"

#include "io/files.h"

namespace io {

util::Result<model::User> load_user_from_json_path(const std::string& path) {
    auto bytes = read_file(path, FileKind::Settings);
    if (!bytes) return bytes.error();
    return parse_user_json(*bytes);
}

std::string user_file_path(const std::string& folder, std::string_view name) {
    return folder + "/" + std::string(name) + ".user.json";
}

util::Status save_user_to_json(const std::string& folder, std::string_view name, const model::User& user) {
    // The name is typed by the user and becomes part of a path: a separator
    // would let it reach outside the users folder (".." included), and a NUL
    // would silently cut the path short. Without a separator the name stays
    // one file name, since ".user.json" always follows it.
    if (name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return util::fail("the name must not contain \"/\" or a NUL character");
    const std::string path = user_file_path(folder, name);
    if (auto status = create_parent_folders(path); !status) return status;
    return write_file_atomically(path, user_to_json(user));
}

}  // namespace io

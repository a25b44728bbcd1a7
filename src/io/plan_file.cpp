#include "io/plan_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "io/files.h"
#include "io/json_syntax.h"

namespace io {

LoadedPlan load_plan_file(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {system_error(errno)};
    if (S_ISDIR(info.st_mode)) return {util::fail("selected item is a folder, not a plan file")};
    if (info.st_size == 0) return {util::fail("file is empty")};

    auto bytes = read_file(path, FileKind::Plan);
    if (!bytes) return {bytes.error()};
    auto plan = parse_plan_json(*bytes);
    if (!plan)
        return {std::move(plan),
                json::find_syntax_error(*bytes) ? PlanFileProblem::NotJson : PlanFileProblem::NotAPlan};
    log_full_path("Loaded plan from", path);
    return {std::move(plan)};
}

util::Result<model::Plan> load_plan_from_json(const std::string& path) { return load_plan_file(path).result; }

util::Status save_plan_to_json(const std::string& path, const model::Plan& plan) {
    if (auto status = write_file_atomically(path, plan_to_json(plan)); !status) return status;
    log_full_path("Saved plan to", path);
    return {};
}

}  // namespace io

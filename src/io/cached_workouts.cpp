/*
 * Lists the folder's FIT files by handing list_file_names the extension.
 */
#include "io/cached_workouts.h"

#include "io/folder_listing.h"

namespace io {

std::vector<std::string> list_fit_files_in_cached_workouts_folder(const std::string& folder) {
    return list_file_names(folder, "fit");
}

}  // namespace io

#pragma once

#include <filesystem>

#include "support/temp_dir.h"

namespace testing_app {

// Runs a test inside a fresh working folder, where the program keeps its
// activity cache, and returns to the old one afterwards.
struct WorkingFolder {
    support::TempDir folder;
    std::filesystem::path previous = std::filesystem::current_path();
    WorkingFolder() { std::filesystem::current_path(folder.path()); }
    ~WorkingFolder() { std::filesystem::current_path(previous); }
};

}  // namespace testing_app

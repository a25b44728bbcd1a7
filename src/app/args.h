#pragma once

#include <optional>
#include <string>

namespace app {

// The command line: four optional file paths, relative to the working folder.
struct Args {
    std::optional<std::string> plan;
    std::optional<std::string> user;
    std::optional<std::string> settings;
    std::optional<std::string> model;
};

}  // namespace app

#pragma once

#include <string>
#include <string_view>

#include "model/run_pace_model.h"
#include "model/settings.h"
#include "util/result.h"

namespace io {

// Why a settings or model file could not be read: the caller treats a
// missing file differently from a broken one.
enum class LoadFailure { NotFound, Invalid };

template <class T>
struct Loaded {
    util::Result<T> result;
    LoadFailure failure = LoadFailure::Invalid;  // meaningful only on error
};

Loaded<model::Settings> load_settings(const std::string& path);
util::Result<model::Settings> parse_settings_json(std::string_view bytes);
std::string settings_to_json(const model::Settings& settings);
// Pretty-printed, two spaces per level; creates missing parent folders.
util::Status save_settings_to_json(const std::string& path, const model::Settings& settings);

Loaded<model::RunPaceModel> load_run_pace_model(const std::string& path);
util::Result<model::RunPaceModel> parse_run_pace_model_json(std::string_view bytes);

}  // namespace io

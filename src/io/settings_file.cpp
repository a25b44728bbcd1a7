#include "io/settings_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "io/files.h"
#include "io/json_read.h"
#include "io/json_write.h"

// The record readers live in io::json so that the generic readers there
// find them by argument-dependent lookup.
namespace io::json {

// Field tables shared by the reader and the writer of each rule record.
static Status read(Cursor& cursor, Value value, model::BlockCountPerPeriodConfig& out) {
    static constexpr std::array<Key, 3> keys{{{"m_enabled", 0}, {"m_min_blocks", 1}, {"m_max_blocks", 2}}};
    return read_object<3>(cursor, value, keys, std::bitset<3>(0b111), [&](std::size_t slot, Value field) {
        return slot == 0 ? read(cursor, field, out.m_enabled)
                         : read(cursor, field, slot == 1 ? out.m_min_blocks : out.m_max_blocks);
    });
}

static Status read(Cursor& cursor, Value value, model::BlockVolumeIncrementConfig& out) {
    static constexpr std::array<Key, 2> keys{{{"m_enabled", 0}, {"m_threshold_percent", 1}}};
    return read_object<2>(cursor, value, keys, std::bitset<2>(0b11), [&](std::size_t slot, Value field) {
        return slot == 0 ? read(cursor, field, out.m_enabled) : read(cursor, field, out.m_threshold_percent);
    });
}

// The three "share of runs" rules have the same fields.
template <class ShareConfig>
static Status read_share_rule(Cursor& cursor, Value value, ShareConfig& out) {
    static constexpr std::array<Key, 3> keys{{{"m_enabled", 0}, {"m_min_runs", 1}, {"m_threshold_percent", 2}}};
    return read_object<3>(cursor, value, keys, std::bitset<3>(0b111), [&](std::size_t slot, Value field) {
        return slot == 0 ? read(cursor, field, out.m_enabled)
                         : read(cursor, field, slot == 1 ? out.m_min_runs : out.m_threshold_percent);
    });
}
static Status read(Cursor& c, Value v, model::LongestRunShareConfig& out) { return read_share_rule(c, v, out); }
static Status read(Cursor& c, Value v, model::ThresholdRunShareConfig& out) { return read_share_rule(c, v, out); }
static Status read(Cursor& c, Value v, model::MaxIntensityRunShareConfig& out) { return read_share_rule(c, v, out); }

static Status read(Cursor& cursor, Value value, model::ShortRepeatedRunCapConfig& out) {
    static constexpr std::array<Key, 3> keys{{{"m_enabled", 0}, {"m_max_distance", 1}, {"m_max_reps", 2}}};
    return read_object<3>(cursor, value, keys, std::bitset<3>(0b111), [&](std::size_t slot, Value field) {
        return slot == 0 ? read(cursor, field, out.m_enabled)
                         : read(cursor, field, slot == 1 ? out.m_max_distance : out.m_max_reps);
    });
}

static Status read(Cursor& cursor, Value value, model::ToggleRuleConfig& out) {
    static constexpr std::array<Key, 1> keys{{{"m_enabled", 0}}};
    return read_object<1>(cursor, value, keys, std::bitset<1>(0b1),
                          [&](std::size_t, Value field) { return read(cursor, field, out.m_enabled); });
}

static Status read(Cursor& cursor, Value value, model::ValidationSettings& out) {
    static constexpr std::array<Key, 13> keys{{{"m_block_count_per_period", 0},
                                               {"m_block_volume_increments", 1},
                                               {"m_longest_run_share", 2},
                                               {"m_short_repeated_run_cap", 3},
                                               {"m_threshold_run_share", 4},
                                               {"m_max_intensity_run_share", 5},
                                               {"m_high_intensity_run_share", 5},
                                               {"m_deload_block_per_period", 6},
                                               {"m_taper_before_competition", 7},
                                               {"m_taper_after_competition", 8},
                                               {"m_workout_date_within_block", 9},
                                               {"m_planned_activity_time_consistency", 10},
                                               {"m_completed_activity_time_consistency", 11}}};
    return read_object<12>(cursor, value, keys, std::bitset<12>(0), [&](std::size_t slot, Value field) {
        switch (slot) {
            case 0: return read(cursor, field, out.m_block_count_per_period);
            case 1: return read(cursor, field, out.m_block_volume_increments);
            case 2: return read(cursor, field, out.m_longest_run_share);
            case 3: return read(cursor, field, out.m_short_repeated_run_cap);
            case 4: return read(cursor, field, out.m_threshold_run_share);
            case 5: return read(cursor, field, out.m_max_intensity_run_share);
            case 6: return read(cursor, field, out.m_deload_block_per_period);
            case 7: return read(cursor, field, out.m_taper_before_competition);
            case 8: return read(cursor, field, out.m_taper_after_competition);
            case 9: return read(cursor, field, out.m_workout_date_within_block);
            case 10: return read(cursor, field, out.m_planned_activity_time_consistency);
            default: return read(cursor, field, out.m_completed_activity_time_consistency);
        }
    });
}

static Status read_settings(Cursor& cursor, Value value, model::Settings& out) {
    static constexpr std::array<Key, 2> keys{{{"days_in_block", 0}, {"m_validation", 1}}};
    return read_object<2>(cursor, value, keys, std::bitset<2>(0b01), [&](std::size_t slot, Value field) {
        return slot == 0 ? read(cursor, field, out.days_in_block) : read(cursor, field, out.m_validation);
    });
}

static Status read_model(Cursor& cursor, Value value, model::RunPaceModel& out) {
    static constexpr std::array<Key, 1> keys{{{"run_pace_estimate_factors", 0}}};
    return read_object<1>(cursor, value, keys, std::bitset<1>(0b1), [&](std::size_t, Value field) -> Status {
        simdjson::ondemand::object factors;
        if (field.get_object().get(factors)) return cursor.invalid_type("expected a map");
        out.run_pace_estimate_factors.clear();
        for (auto entry : factors) {
            std::string_view key;
            if (auto code = entry.unescaped_key().get(key)) return cursor.error(code);
            std::string name(key);
            if (out.run_pace_estimate_factors.contains(name)) return cursor.error("duplicate field `" + name + "`");
            Value factor_value;
            if (auto code = entry.value().get(factor_value)) return cursor.error(code);
            float factor = 0;
            PW_TRY(read(cursor, factor_value, factor));
            out.run_pace_estimate_factors.emplace(std::move(name), factor);
        }
        return {};
    });
}

}  // namespace io::json

namespace io {
namespace {

using json::Json;

Json share_rule_json(bool enabled, std::uint32_t min_runs, std::uint32_t threshold_percent) {
    Json out;
    out["m_enabled"] = enabled;
    out["m_min_runs"] = min_runs;
    out["m_threshold_percent"] = threshold_percent;
    return out;
}

Json toggle_json(const model::ToggleRuleConfig& rule) { return Json{{"m_enabled", rule.m_enabled}}; }

Json validation_json(const model::ValidationSettings& v) {
    Json out;
    out["m_block_count_per_period"] = Json{{"m_enabled", v.m_block_count_per_period.m_enabled},
                                           {"m_min_blocks", v.m_block_count_per_period.m_min_blocks},
                                           {"m_max_blocks", v.m_block_count_per_period.m_max_blocks}};
    out["m_block_volume_increments"] = Json{{"m_enabled", v.m_block_volume_increments.m_enabled},
                                            {"m_threshold_percent", v.m_block_volume_increments.m_threshold_percent}};
    out["m_longest_run_share"] = share_rule_json(v.m_longest_run_share.m_enabled, v.m_longest_run_share.m_min_runs,
                                                 v.m_longest_run_share.m_threshold_percent);
    out["m_short_repeated_run_cap"] = Json{{"m_enabled", v.m_short_repeated_run_cap.m_enabled},
                                           {"m_max_distance", v.m_short_repeated_run_cap.m_max_distance},
                                           {"m_max_reps", v.m_short_repeated_run_cap.m_max_reps}};
    out["m_threshold_run_share"] = share_rule_json(v.m_threshold_run_share.m_enabled, v.m_threshold_run_share.m_min_runs,
                                                   v.m_threshold_run_share.m_threshold_percent);
    out["m_max_intensity_run_share"] =
        share_rule_json(v.m_max_intensity_run_share.m_enabled, v.m_max_intensity_run_share.m_min_runs,
                        v.m_max_intensity_run_share.m_threshold_percent);
    out["m_deload_block_per_period"] = toggle_json(v.m_deload_block_per_period);
    out["m_taper_before_competition"] = toggle_json(v.m_taper_before_competition);
    out["m_taper_after_competition"] = toggle_json(v.m_taper_after_competition);
    out["m_workout_date_within_block"] = toggle_json(v.m_workout_date_within_block);
    out["m_planned_activity_time_consistency"] = toggle_json(v.m_planned_activity_time_consistency);
    out["m_completed_activity_time_consistency"] = toggle_json(v.m_completed_activity_time_consistency);
    return out;
}

template <class T>
Loaded<T> load_json_file(const std::string& path, util::Result<T> (*parse)(std::string_view)) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int code = errno;
        return {system_error(code), code == ENOENT ? LoadFailure::NotFound : LoadFailure::Invalid};
    }
    auto bytes = read_file(path);
    if (!bytes) return {bytes.error(), LoadFailure::Invalid};
    return {parse(*bytes), LoadFailure::Invalid};
}

}  // namespace

util::Result<model::Settings> parse_settings_json(std::string_view bytes) {
    return json::parse_document<model::Settings>(bytes, json::read_settings);
}

std::string settings_to_json(const model::Settings& settings) {
    Json out;
    out["days_in_block"] = settings.days_in_block;
    out["m_validation"] = validation_json(settings.m_validation);
    return json::dump_pretty(out);
}

util::Status save_settings_to_json(const std::string& path, const model::Settings& settings) {
    if (auto status = create_parent_folders(path); !status) return status;
    if (auto status = write_file_atomically(path, settings_to_json(settings)); !status) return status;
    log_full_path("Saved settings to", path);
    return {};
}

Loaded<model::Settings> load_settings(const std::string& path) { return load_json_file(path, &parse_settings_json); }

util::Result<model::RunPaceModel> parse_run_pace_model_json(std::string_view bytes) {
    return json::parse_document<model::RunPaceModel>(bytes, json::read_model);
}

Loaded<model::RunPaceModel> load_run_pace_model(const std::string& path) {
    return load_json_file(path, &parse_run_pace_model_json);
}

}  // namespace io

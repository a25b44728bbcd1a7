// Reading the plan records from JSON: every key may come in any order,
// unknown keys are skipped, repeated and missing keys fail.

#include "io/plan_json_read.h"

#include "io/json_dom_read.h"
#include "io/json_read.h"
#include "io/plan_file.h"

// The record readers live in io::json so that the generic list and optional
// readers there find them by argument-dependent lookup. Each is written once
// for both parsers' cursors (json_records.h). Each record arrives
// default-constructed, and its defaults are those of a missing optional key.
namespace io::json {

template <class C>
static Status read(C& cursor, typename C::Value value, model::Activity& out) {
    static constexpr std::array<Key, 11> keys{{{"m_part", 0},
                                               {"m_intensity", 1},
                                               {"m_duration", 2},
                                               {"m_distance", 3},
                                               {"m_num_reps", 4},
                                               {"m_num_reps_completed", 5},
                                               {"m_target_pace", 6},
                                               {"m_time_needed", 7},
                                               {"m_distance_covered", 8},
                                               {"m_pace_achieved", 9},
                                               {"m_notes", 10}}};
    return read_object<11>(cursor, value, keys, std::bitset<11>(0b111'1101'1111), [&](std::size_t slot, auto field) {
        switch (slot) {
            case 0: return read(cursor, field, out.m_part);
            case 1: return read(cursor, field, out.m_intensity);
            case 2: return read(cursor, field, out.m_duration);
            case 3: return read(cursor, field, out.m_distance);
            case 4: return read(cursor, field, out.m_num_reps);
            case 5: return read(cursor, field, out.m_num_reps_completed);
            case 6: return read(cursor, field, out.m_target_pace);
            case 7: return read(cursor, field, out.m_time_needed);
            case 8: return read(cursor, field, out.m_distance_covered);
            case 9: return read(cursor, field, out.m_pace_achieved);
            default: return read(cursor, field, out.m_notes);
        }
    });
}


// The kind is written as a spelling; files from older versions carried a
// boolean "is optional" flag instead, under either key.
template <class C>
static Status deserialize_kind_or_optional_flag(C& cursor, typename C::Value value, model::WorkoutKind& out) {
    std::string_view text;
    if (!value.get_string().get(text)) {
        if (const auto kind = model::parse_json_spelling<model::WorkoutKind>(text)) {
            out = *kind;
            return {};
        }
    } else {
        bool optional = false;
        if (!value.get_bool().get(optional)) {
            out = optional ? model::WorkoutKind::Optional : model::WorkoutKind::Regular;
            return {};
        }
    }
    return cursor.error("data did not match any variant of untagged enum KindOrFlag");
}


template <class C>
static Status read(C& cursor, typename C::Value value, model::WorkoutBox& out) {
    static constexpr std::array<Key, 12> keys{{{"m_goal", 0},
                                               {"m_type", 1},
                                               {"m_activities", 2},
                                               {"m_notes", 3},
                                               {"m_block_number", 4},
                                               {"m_period_number", 5},
                                               {"m_kind", 6},
                                               {"m_planned_date", 7},
                                               {"m_session_slot", 8},
                                               {"m_avg_heart_rate", 9},
                                               {"m_garmin_fit_file", 10},
                                               // Files from older versions.
                                               {"m_is_optional", 6}}};
    model::Workout& workout = out.edit();
    return read_object<11>(cursor, value, keys, std::bitset<11>(0b000'0011'1111), [&](std::size_t slot, auto field) {
        switch (slot) {
            case 0: return read(cursor, field, workout.m_goal);
            case 1: return read(cursor, field, workout.m_type);
            case 2: return read(cursor, field, workout.m_activities);
            case 3: return read(cursor, field, workout.m_notes);
            case 4: return read(cursor, field, workout.m_block_number);
            case 5: return read(cursor, field, workout.m_period_number);
            case 6: return deserialize_kind_or_optional_flag(cursor, field, workout.m_kind);
            case 7: return read(cursor, field, workout.m_planned_date);
            case 8: return read(cursor, field, workout.m_session_slot);
            case 9: return read(cursor, field, workout.m_avg_heart_rate);
            default: return read(cursor, field, workout.m_garmin_fit_file);
        }
    });
}

template <class C>
static Status read(C& cursor, typename C::Value value, model::CompetitionDiscipline& out) {
    static constexpr std::array<Key, 2> keys{{{"m_sport", 0}, {"m_distance", 1}}};
    return read_object<2>(cursor, value, keys, std::bitset<2>(0b01), [&](std::size_t slot, auto field) {
        return slot == 0 ? read(cursor, field, out.m_sport) : read(cursor, field, out.m_distance);
    });
}

template <class C>
static Status read(C& cursor, typename C::Value value, model::Competition& out) {
    static constexpr std::array<Key, 4> keys{{{"m_name", 0}, {"m_date", 1}, {"m_importance", 2}, {"m_disciplines", 3}}};
    return read_object<4>(cursor, value, keys, std::bitset<4>(0b0111), [&](std::size_t slot, auto field) {
        switch (slot) {
            case 0: return read(cursor, field, out.m_name);
            case 1: return read(cursor, field, out.m_date);
            case 2: return read(cursor, field, out.m_importance);
            default: return read(cursor, field, out.m_disciplines);
        }
    });
}

template <class C>
static Status read(C& cursor, typename C::Value value, model::BlockMetadata& out) {
    static constexpr std::array<Key, 3> keys{{{"m_period_number", 0}, {"m_block_number", 1}, {"m_status", 2}}};
    return read_object<3>(cursor, value, keys, std::bitset<3>(0b111), [&](std::size_t slot, auto field) {
        switch (slot) {
            case 0: return read(cursor, field, out.m_period_number);
            case 1: return read(cursor, field, out.m_block_number);
            default: return read(cursor, field, out.m_status);
        }
    });
}

template <class C>
static Status read_plan(C& cursor, typename C::Value value, model::Plan& out) {
    static constexpr std::array<Key, 7> keys{{{"m_name", 0},
                                              {"m_start", 1},
                                              {"m_end", 2},
                                              {"m_workouts", 3},
                                              {"m_competitions", 4},
                                              {"m_block_metadata", 5},
                                              {"m_notes", 6}}};
    return read_object<7>(cursor, value, keys, std::bitset<7>(0b101'1111), [&](std::size_t slot, auto field) {
        switch (slot) {
            case 0: return read(cursor, field, out.m_name);
            case 1: return read(cursor, field, out.m_start);
            case 2: return read(cursor, field, out.m_end);
            case 3: return read(cursor, field, out.m_workouts);
            case 4: return read(cursor, field, out.m_competitions);
            case 5: return read(cursor, field, out.m_block_metadata);
            default: return read(cursor, field, out.m_notes);
        }
    });
}

// The DOM reader with every reader it calls inlined into it. Left to itself
// the compiler keeps the readers of single values out of line, which made
// walking the tree a third slower; their failure paths stay out of line.
[[gnu::flatten]] static Status read_plan_fast(DomCursor& cursor, DomCursor::Value value, model::Plan& out) {
    return read_plan(cursor, value, out);
}

}  // namespace io::json

namespace io {

std::optional<model::Plan> parse_plan_json_dom(std::string_view bytes) {
    return json::parse_dom_document<model::Plan>(bytes, json::read_plan_fast);
}

util::Result<model::Plan> parse_plan_json_on_demand(std::string_view bytes) {
    return json::parse_document<model::Plan>(bytes, json::read_plan<json::Cursor>);
}

util::Result<model::Plan> parse_plan_json(std::string_view bytes) {
    if (auto plan = parse_plan_json_dom(bytes)) return std::move(*plan);
    return parse_plan_json_on_demand(bytes);
}

}  // namespace io

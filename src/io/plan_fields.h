#pragma once

// The plan file's records, key by key in the order they are written
// (json_fields.h). A key that may be missing leaves the member at the value
// the record is built with.

#include <string_view>
#include <tuple>

#include "io/json_fields.h"
#include "model/plan.h"
#include "util/result.h"

namespace io::json {

// The kind is written as a spelling; files from older versions carried a
// boolean "is optional" flag instead, under either key.
struct KindOrOptionalFlag {
    template <class C>
    static util::Status read(C& cursor, typename C::Value value, model::WorkoutKind& out) {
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
};

template <>
struct Fields<model::Activity> {
    using A = model::Activity;
    static constexpr auto table = std::tuple{
        required("m_part", &A::m_part),
        required("m_intensity", &A::m_intensity),
        required("m_duration", &A::m_duration),
        required("m_distance", &A::m_distance),
        required("m_num_reps", &A::m_num_reps),
        defaulted("m_num_reps_completed", &A::m_num_reps_completed),
        required("m_target_pace", &A::m_target_pace),
        required("m_time_needed", &A::m_time_needed),
        required("m_distance_covered", &A::m_distance_covered),
        required("m_pace_achieved", &A::m_pace_achieved),
        required("m_notes", &A::m_notes),
    };
};

template <>
struct Fields<model::Workout> {
    using W = model::Workout;
    static constexpr auto table = std::tuple{
        required("m_goal", &W::m_goal),
        required("m_type", &W::m_type),
        required("m_activities", &W::m_activities),
        required("m_notes", &W::m_notes),
        required("m_block_number", &W::m_block_number),
        required("m_period_number", &W::m_period_number),
        defaulted("m_kind", &W::m_kind).also_read_from("m_is_optional").read_with<KindOrOptionalFlag>(),
        defaulted("m_planned_date", &W::m_planned_date),
        defaulted("m_session_slot", &W::m_session_slot),
        defaulted("m_avg_heart_rate", &W::m_avg_heart_rate),
        defaulted("m_garmin_fit_file", &W::m_garmin_fit_file),
    };
};

template <>
struct Fields<model::CompetitionDiscipline> {
    using D = model::CompetitionDiscipline;
    static constexpr auto table = std::tuple{
        required("m_sport", &D::m_sport),
        defaulted("m_distance", &D::m_distance),
    };
};

template <>
struct Fields<model::Competition> {
    using C = model::Competition;
    static constexpr auto table = std::tuple{
        required("m_name", &C::m_name),
        required("m_date", &C::m_date),
        required("m_importance", &C::m_importance),
        defaulted("m_disciplines", &C::m_disciplines),
    };
};

template <>
struct Fields<model::BlockMetadata> {
    using B = model::BlockMetadata;
    static constexpr auto table = std::tuple{
        required("m_period_number", &B::m_period_number),
        required("m_block_number", &B::m_block_number),
        required("m_status", &B::m_status),
    };
};

template <>
struct Fields<model::Plan> {
    using P = model::Plan;
    static constexpr auto table = std::tuple{
        required("m_name", &P::m_name),
        required("m_start", &P::m_start),
        required("m_end", &P::m_end),
        required("m_workouts", &P::m_workouts),
        required("m_competitions", &P::m_competitions),
        defaulted("m_block_metadata", &P::m_block_metadata),
        required("m_notes", &P::m_notes),
    };
};

}  // namespace io::json

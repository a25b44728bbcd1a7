#pragma once

#include <array>
#include <cstdint>

#include "model/enum_info.h"

// The closed sets of values a plan's fields take, each with the spellings
// stored in files and the texts shown to the user.
namespace model {

// The sport of a workout or of a competition discipline.
enum class WorkoutType : std::uint8_t {
    Strength,
    Run,
    Swim,
    Bicycle,
    Mobility,
    Hiit,
    SkiErg,
    RowErg,
};

template <>
struct EnumInfo<WorkoutType> {
    static constexpr std::array<EnumEntry<WorkoutType>, 8> entries{{
        {WorkoutType::Strength, "STRENGTH", "Strength"},
        {WorkoutType::Run, "RUN", "Run"},
        {WorkoutType::Swim, "SWIM", "Swim"},
        {WorkoutType::Bicycle, "BICYCLE", "Bicycle"},
        {WorkoutType::Mobility, "MOBILITY", "Mobility"},
        {WorkoutType::Hiit, "HIIT", "HIIT"},
        {WorkoutType::SkiErg, "SkiErg", "Ski Erg"},
        {WorkoutType::RowErg, "RowErg", "Row Erg"},
    }};
};

// The purpose of a session.
enum class WorkoutGoal : std::uint8_t {
    Easy,
    Strength,
    Endurance,
    Speed,
    Recovery,
    Mobility,
    Technique,
};

template <>
struct EnumInfo<WorkoutGoal> {
    static constexpr std::array<EnumEntry<WorkoutGoal>, 7> entries{{
        {WorkoutGoal::Easy, "EASY", "Easy"},
        {WorkoutGoal::Strength, "STRENGTH", "Strength"},
        {WorkoutGoal::Endurance, "ENDURANCE", "Endurance"},
        {WorkoutGoal::Speed, "SPEED", "Speed"},
        {WorkoutGoal::Recovery, "RECOVERY", "Recovery"},
        {WorkoutGoal::Mobility, "MOBILITY", "Mobility"},
        {WorkoutGoal::Technique, "TECHNIQUE", "Technique"},
    }};
};

// How binding a workout is.
enum class WorkoutKind : std::uint8_t {
    Regular,
    Optional,
    Focus,
    X,
};

template <>
struct EnumInfo<WorkoutKind> {
    static constexpr std::array<EnumEntry<WorkoutKind>, 4> entries{{
        {WorkoutKind::Regular, "REGULAR", "Regular"},
        {WorkoutKind::Optional, "OPTIONAL", "Optional"},
        {WorkoutKind::Focus, "FOCUS", "Focus"},
        {WorkoutKind::X, "X", "X"},
    }};
};

// Time of day; also the sort order of workouts planned for the same day.
enum class SessionSlot : std::uint8_t {
    Am,
    Pm,
    Any,
};

template <>
struct EnumInfo<SessionSlot> {
    static constexpr std::array<EnumEntry<SessionSlot>, 3> entries{{
        {SessionSlot::Am, "AM", "AM"},
        {SessionSlot::Pm, "PM", "PM"},
        {SessionSlot::Any, "ANY", "Any"},
    }};
};

// The part of a session an activity belongs to; activity lists are shown and exported in this order.
enum class ActivityPart : std::uint8_t {
    Warmup,
    Main,
    Cooldown,
    Rest,
};

template <>
struct EnumInfo<ActivityPart> {
    static constexpr std::array<EnumEntry<ActivityPart>, 4> entries{{
        {ActivityPart::Warmup, "WARMUP", "Warmup"},
        {ActivityPart::Main, "MAIN", "Main"},
        {ActivityPart::Cooldown, "COOLDOWN", "Cooldown"},
        {ActivityPart::Rest, "REST", "Rest"},
    }};
};

// Intensity of an activity. Older files spelled EASY as LOW and MAX as HIGH.
enum class ActivityIntensity : std::uint8_t {
    Easy,
    Threshold,
    Max,
};

template <>
struct EnumInfo<ActivityIntensity> {
    static constexpr std::array<EnumEntry<ActivityIntensity>, 3> entries{{
        {ActivityIntensity::Easy, "EASY", "Easy", "LOW"},
        {ActivityIntensity::Threshold, "THRESHOLD", "Threshold"},
        {ActivityIntensity::Max, "MAX", "Max", "HIGH"},
    }};
};

// Status of a training block; only non-normal statuses are stored.
enum class BlockStatus : std::uint8_t {
    Normal,
    Taper,
    Deload,
};

template <>
struct EnumInfo<BlockStatus> {
    static constexpr std::array<EnumEntry<BlockStatus>, 3> entries{{
        {BlockStatus::Normal, "NORMAL", "Normal"},
        {BlockStatus::Taper, "TAPER", "Taper"},
        {BlockStatus::Deload, "DELOAD", "Deload"},
    }};
};

// How much a competition matters.
enum class CompetitionImportance : std::uint8_t {
    Low,
    Mid,
    High,
};

template <>
struct EnumInfo<CompetitionImportance> {
    static constexpr std::array<EnumEntry<CompetitionImportance>, 3> entries{{
        {CompetitionImportance::Low, "LOW", "Low"},
        {CompetitionImportance::Mid, "MID", "Mid"},
        {CompetitionImportance::High, "HIGH", "High"},
    }};
};

}  // namespace model

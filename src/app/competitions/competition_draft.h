#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/competition.h"

namespace app {

// The competitions dialog's one form, which adds a competition or, while an
// index is being edited, changes that one. Texts are kept as typed and read
// only when the form is submitted.
struct CompetitionDraft {
    std::string name_text;
    std::string date_text;
    model::CompetitionImportance importance = model::CompetitionImportance::Mid;
    std::vector<model::CompetitionDiscipline> disciplines;
    model::WorkoutType new_discipline_sport = model::WorkoutType::Run;
    std::string new_discipline_distance_text;
    std::optional<std::size_t> editing;
    std::optional<std::string> error;

    // Fills the form from a stored competition for editing it.
    void start_editing(std::size_t index, const model::Competition& competition);
    // Appends the discipline the "New discipline" fields describe, or sets
    // the error text when its distance does not read.
    void add_discipline();
    // The competition the form describes; nothing while the date does not
    // read.
    std::optional<model::Competition> competition() const;
    // Keeps the edited index on the same competition after `deleted` left
    // the list; the form empties when that was the edited one.
    void forget_deleted(std::size_t deleted);

    bool operator==(const CompetitionDraft&) const = default;
};

inline constexpr const char* kDistanceNotWholeMeters = "Distance must be a whole number of meters.";
inline constexpr const char* kDistanceNotPositive = "Distance must be greater than zero.";
inline constexpr const char* kDateNotReal = "Enter a real date as YYYY-MM-DD.";

// "2. Run 10000 m": a discipline's line in the form, numbered from 1.
std::string discipline_line(std::size_t row, const model::CompetitionDiscipline& discipline);

}  // namespace app

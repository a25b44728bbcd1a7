#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/plan_choices.h"
#include "util/date.h"

namespace model {

struct CompetitionDiscipline {
    WorkoutType m_sport = WorkoutType::Run;
    // Metres; absent when not given.
    std::optional<std::uint64_t> m_distance;

    bool operator==(const CompetitionDiscipline&) const = default;
};

// "Run 10000 m", or the sport alone when no distance is given.
std::string discipline_text(const CompetitionDiscipline& discipline);

struct Competition {
    std::string m_name;
    util::Date m_date{};
    CompetitionImportance m_importance = CompetitionImportance::Low;
    std::vector<CompetitionDiscipline> m_disciplines;

    // "Run 10000 m / Bicycle 40000 m"; empty without disciplines.
    std::string disciplines_summary() const;

    bool operator==(const Competition&) const = default;
};

}  // namespace model

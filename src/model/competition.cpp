#include "model/competition.h"

namespace model {

std::string Competition::disciplines_summary() const {
    std::string summary;
    for (const CompetitionDiscipline& discipline : m_disciplines) {
        if (!summary.empty()) summary += " / ";
        summary += display_text(discipline.m_sport);
        if (discipline.m_distance) summary += " " + std::to_string(*discipline.m_distance) + " m";
    }
    return summary;
}

}  // namespace model

#include "model/competition.h"

namespace model {

std::string discipline_text(const CompetitionDiscipline& discipline) {
    std::string text(display_text(discipline.m_sport));
    if (discipline.m_distance) text += " " + std::to_string(*discipline.m_distance) + " m";
    return text;
}

std::string Competition::disciplines_summary() const {
    std::string summary;
    for (const CompetitionDiscipline& discipline : m_disciplines) {
        if (!summary.empty()) summary += " / ";
        summary += discipline_text(discipline);
    }
    return summary;
}

}  // namespace model

#include "app/app.h"

namespace app {

void App::start_editing_competition(std::size_t index) {
    if (!plan.current || index >= plan.current->m_competitions.size()) return;
    competitions.draft.start_editing(index, plan.current->m_competitions[index]);
}

Task App::on(const msg::OpenCompetitionsDialog&) {
    dialog.modal = Modal::Competitions;
    reset_competition_draft();
    return {};
}

Task App::on(const msg::NewCompetitionDisciplineDistanceChanged& m) {
    competitions.draft.new_discipline_distance_text = m.text;
    competitions.draft.error.reset();
    return {};
}

Task App::on(const msg::AddCompetitionDiscipline&) {
    competitions.draft.add_discipline();
    return {};
}

Task App::on(const msg::RemoveCompetitionDiscipline& m) {
    auto& disciplines = competitions.draft.disciplines;
    if (m.row < disciplines.size()) disciplines.erase(disciplines.begin() + static_cast<std::ptrdiff_t>(m.row));
    return {};
}

// A date that does not read leaves the form as it is, to be corrected.
Task App::on(const msg::AddCompetition&) {
    if (!plan.current) return {};
    auto competition = competitions.draft.competition();
    if (!competition) return {};
    plan.current->m_competitions.push_back(std::move(*competition));
    reset_competition_draft();
    return {};
}

Task App::on(const msg::EditCompetition& m) {
    start_editing_competition(m.competition);
    return {};
}

Task App::on(const msg::UpdateCompetition&) {
    const auto& draft = competitions.draft;
    if (!draft.editing) return {};
    auto competition = draft.competition();
    if (!competition) return {};
    if (plan.current && *draft.editing < plan.current->m_competitions.size())
        plan.current->m_competitions[*draft.editing] = std::move(*competition);
    reset_competition_draft();
    return {};
}

Task App::on(const msg::CancelCompetitionEdit&) {
    reset_competition_draft();
    return {};
}

Task App::on(const msg::DeleteCompetition& m) {
    if (!plan.current) return {};
    auto& list = plan.current->m_competitions;
    if (m.competition >= list.size()) return {};
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(m.competition));
    competitions.draft.forget_deleted(m.competition);
    return {};
}

}  // namespace app

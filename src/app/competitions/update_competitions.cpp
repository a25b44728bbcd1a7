/*
 * Reduces the competition messages that need more than storing a value. The form's draft is edited
 * on its own, and the plan's list changes only when a competition is added, updated or deleted.
 * Adding and updating both read the draft through one helper, which leaves an error in the form
 * when the date is not valid.
 */
#include "app/app.h"

namespace app {

static Task on(App& app, const msg::OpenCompetitionsDialog&) {
    app.dialog.modal = Modal::Competitions;
    // Each opening starts with an empty form, so nothing typed earlier or half edited carries
    // over.
    app.competitions.draft = {};
    return {};
}

static Task on(App& app, const msg::NewCompetitionDisciplineDistanceChanged& m) {
    app.competitions.draft.new_discipline_distance_text = m.text;
    // The error may concern the old distance, so typing a new one removes it.
    app.competitions.draft.error.reset();
    return {};
}

static Task on(App& app, const msg::AddCompetitionDiscipline&) {
    app.competitions.draft.add_discipline();
    return {};
}

static Task on(App& app, const msg::RemoveCompetitionDiscipline& m) {
    auto& disciplines = app.competitions.draft.disciplines;
    // Erasing past the end would be undefined, so a row that is no longer there is ignored.
    if (m.row < disciplines.size()) disciplines.erase(disciplines.begin() + static_cast<std::ptrdiff_t>(m.row));
    return {};
}

// The competition the form describes; while its date does not read, the
// form stays as it is, saying what to correct.
static std::optional<model::Competition> submitted(CompetitionDraft& draft) {
    auto competition = draft.competition();
    if (!competition) draft.error = kDateNotReal;
    return competition;
}

static Task on(App& app, const msg::AddCompetition&) {
    if (!app.plan.current) return {};
    auto competition = submitted(app.competitions.draft);
    if (!competition) return {};
    app.plan.current->m_competitions.push_back(std::move(*competition));
    app.competitions.draft = {};
    return {};
}

static Task on(App& app, const msg::EditCompetition& m) {
    if (app.plan.current && m.competition < app.plan.current->m_competitions.size())
        app.competitions.draft.start_editing(m.competition, app.plan.current->m_competitions[m.competition]);
    return {};
}

static Task on(App& app, const msg::UpdateCompetition&) {
    auto& draft = app.competitions.draft;
    // Without an edited index there is nothing to replace, and the form is left alone.
    if (!draft.editing) return {};
    auto competition = submitted(draft);
    if (!competition) return {};
    // The list may have changed since editing began, so the index is checked again before use.
    if (app.plan.current && *draft.editing < app.plan.current->m_competitions.size())
        app.plan.current->m_competitions[*draft.editing] = std::move(*competition);
    app.competitions.draft = {};
    return {};
}

static Task on(App& app, const msg::DeleteCompetition& m) {
    if (!app.plan.current) return {};
    auto& list = app.plan.current->m_competitions;
    if (m.competition >= list.size()) return {};
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(m.competition));
    // Runs after the erase, and only for an index that was in the list, so the draft's index
    // shifts exactly when the entries do.
    app.competitions.draft.forget_deleted(m.competition);
    return {};
}

Task update(App& app, MessageOf<CompetitionMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

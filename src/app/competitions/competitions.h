/*
 * Keeps the competitions form in the app's state and declares which of its messages merely store a
 * value, leaving the others to update.
 */
#pragma once

#include "app/competitions/competition_draft.h"
#include "app/competitions/competitions_messages.h"
#include "app/field_setter.h"
#include "app/message_of.h"
#include "app/task.h"

namespace app {

struct CompetitionsState {
    CompetitionDraft draft;
};

// Each Field leads from the message's member through the draft to the field it sets. The distance
// message is absent because it also clears the error, and cancelling resets the whole draft.
template <>
struct FieldsOf<CompetitionsState> {
    using type = TypeList<
        Reset<msg::CancelCompetitionEdit, &CompetitionsState::draft>,
        Field<&msg::NewCompetitionNameChanged::text, &CompetitionsState::draft, &CompetitionDraft::name_text>,
        Field<&msg::NewCompetitionDateChanged::text, &CompetitionsState::draft, &CompetitionDraft::date_text>,
        Field<&msg::NewCompetitionImportanceChanged::value, &CompetitionsState::draft, &CompetitionDraft::importance>,
        Field<&msg::NewCompetitionDisciplineSportChanged::value, &CompetitionsState::draft,
              &CompetitionDraft::new_discipline_sport>>;
};

// Reduces every message of the feature that does more than store a value.
Task update(App& app, MessageOf<CompetitionMessages> message);

}  // namespace app

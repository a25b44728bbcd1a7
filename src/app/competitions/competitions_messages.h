/*
 * Lists what the competitions dialog can ask for: opening, typing into the form, changing its
 * disciplines, and adding, editing or deleting competitions. Those that act on a list entry carry
 * its position counted from 0, which is checked against the list when the message is reduced.
 */
#pragma once

#include <cstddef>
#include <string>

#include "app/message_types.h"
#include "app/type_list.h"
#include "model/plan_choices.h"

// The competitions dialog.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct OpenCompetitionsDialog {};
struct NewCompetitionNameChanged { Text text; };
struct NewCompetitionDateChanged { Text text; };
struct NewCompetitionImportanceChanged { model::CompetitionImportance value{}; };
struct NewCompetitionDisciplineSportChanged { model::WorkoutType value{}; };
struct NewCompetitionDisciplineDistanceChanged { Text text; };
struct AddCompetitionDiscipline {};
// Refers to a row of the form's own list, so the plan stays unchanged until the form is submitted.
struct RemoveCompetitionDiscipline { Index row = 0; };
struct AddCompetition {};
struct EditCompetition { Index competition = 0; };
// Carries no index: the draft remembers which competition is being edited.
struct UpdateCompetition {};
struct CancelCompetitionEdit {};
struct DeleteCompetition { Index competition = 0; };
// clang-format on

}  // namespace msg

namespace app {

using CompetitionMessages =
    TypeList<msg::OpenCompetitionsDialog, msg::NewCompetitionNameChanged, msg::NewCompetitionDateChanged,
             msg::NewCompetitionImportanceChanged, msg::NewCompetitionDisciplineSportChanged,
             msg::NewCompetitionDisciplineDistanceChanged, msg::AddCompetitionDiscipline,
             msg::RemoveCompetitionDiscipline, msg::AddCompetition, msg::EditCompetition, msg::UpdateCompetition,
             msg::CancelCompetitionEdit, msg::DeleteCompetition>;

}  // namespace app

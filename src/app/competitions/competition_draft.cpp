/*
 * Holds the logic of the competitions form: loading a stored competition, collecting disciplines,
 * and building a competition from the typed text. The edited entry is known only by its index, so
 * each deletion from the list must be reported here.
 */
#include "app/competitions/competition_draft.h"

#include "util/date.h"
#include "util/text.h"
#include "util/unsigned_text.h"

namespace app {

// Starting from an empty form drops an earlier error and a half-typed discipline.
void CompetitionDraft::start_editing(std::size_t index, const model::Competition& competition) {
    *this = {};
    name_text = competition.m_name;
    date_text = util::format_iso_date(competition.m_date);
    importance = competition.m_importance;
    disciplines = competition.m_disciplines;
    editing = index;
}

void CompetitionDraft::add_discipline() {
    // This view points into the typed text, which is therefore cleared only after parsing. A blank
    // distance adds a discipline without one, "+5000" is read as 5000, and "0" is refused; a
    // refusal keeps both the text and the list.
    std::string_view distance_text = util::trim(new_discipline_distance_text);
    model::CompetitionDiscipline discipline{.m_sport = new_discipline_sport, .m_distance = std::nullopt};
    if (!distance_text.empty()) {
        if (distance_text.starts_with('+')) distance_text.remove_prefix(1);
        const auto metres = util::parse_unsigned<std::uint64_t>(distance_text);
        if (!metres) {
            error = kDistanceNotWholeMeters;
            return;
        }
        if (*metres == 0) {
            error = kDistanceNotPositive;
            return;
        }
        discipline.m_distance = *metres;
    }
    disciplines.push_back(discipline);
    new_discipline_distance_text.clear();
    error.reset();
}

std::optional<model::Competition> CompetitionDraft::competition() const {
    const auto date = util::parse_year_month_day(date_text);
    if (!date) return std::nullopt;
    return model::Competition{
        .m_name = name_text, .m_date = *date, .m_importance = importance, .m_disciplines = disciplines};
}

// With index 3 being edited, deleting 1 moves it to 2, deleting 3 empties the form, and deleting 5
// changes nothing.
void CompetitionDraft::forget_deleted(std::size_t deleted) {
    if (!editing) return;
    if (*editing == deleted)
        *this = {};
    else if (*editing > deleted)
        --*editing;
}

std::string discipline_line(std::size_t row, const model::CompetitionDiscipline& discipline) {
    return std::to_string(row + 1) + ". " + model::discipline_text(discipline);
}

}  // namespace app

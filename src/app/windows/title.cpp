/*
 * Builds the window titles and compares the plan with its saved copy; a difference adds " *" to
 * the main window's title.
 */
#include "app/app.h"
#include "util/date.h"

namespace app {

bool App::has_unsaved_changes() const {
    // With no current plan, a remaining saved copy counts as a change; with neither there is none.
    if (!plan.current) return plan.saved.has_value();
    return !plan.saved || *plan.current != *plan.saved;
}

std::string App::title(WindowId window) const {
    if (window == windows.calculator) return "Pacewright - Calculator";
    if (window == windows.manual) return "Pacewright - User Manual";
    // An empty slot equals no id, so a window held in no slot gets the bare name.
    if (window != windows.main || !plan.current) return "Pacewright";
    const model::Plan& shown = *plan.current;
    std::string title = "Pacewright - " + shown.m_name + " - " + util::format_iso_date(shown.m_start) + " - " +
                        util::format_iso_date(shown.m_end);
    if (has_unsaved_changes()) title += " *";
    return title;
}

}  // namespace app

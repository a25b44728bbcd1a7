#pragma once

namespace gui::plan_table {

// What assistive tools are told of the plan table: a list whose items are the
// rows on screen, each a group of that row's fields. Qt's own answer for a
// tree view lists a cell for every row of the plan, which a tool walking the
// table turns into thousands of objects and which leaves the row's fields
// out of reach. These answers take the rows on screen only, so they cost the
// same for a plan of a week and of a decade.
//
class PlanTableView;

// Gives `view` these answers; each view calls it once it is built. An
// assistive tool that asked while the view was still being built was
// answered for a plain tree view, and that answer is dropped.
void answer_accessibility_of(PlanTableView* view);

}  // namespace gui::plan_table

#pragma once

#include "util/date.h"

// The day pop-ups: one is shown, dismissed, given a day, or (where a day is
// optional) cleared. `Picker` names which pop-up; one that belongs to a row
// of a list specialises these to carry the row.
namespace msg {

template <class Picker>
struct ShowDatePicker {};
template <class Picker>
struct CancelDatePicker {};
template <class Picker>
struct SubmitDate {
    util::Date date;
};
template <class Picker>
struct ClearDate {};

}  // namespace msg

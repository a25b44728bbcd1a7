#pragma once

#include <cstddef>
#include <optional>

#include "app/date_picker/date_picker_messages.h"

namespace app {

class App;

// Where a pop-up's open flag and its day live. Each picker specialises it:
//   static void set_open(App&, Key, bool open);
//   static void set_day(App&, Key, std::optional<util::Date> day);
// where Key is the row for a picker of a list row and NoRow otherwise; a
// picker whose day cannot be cleared takes a util::Date.
template <class Picker>
struct DatePickerOf;

struct NoRow {};

template <class Message>
auto picker_row(const Message& message) {
    if constexpr (requires { message.workout; })
        return std::size_t{message.workout};
    else
        return NoRow{};
}

// Every pop-up behaves alike: showing opens it, and taking a day, clearing it
// or cancelling closes it.
template <class Picker>
void update(App& app, const msg::ShowDatePicker<Picker>& m) {
    DatePickerOf<Picker>::set_open(app, picker_row(m), true);
}

template <class Picker>
void update(App& app, const msg::CancelDatePicker<Picker>& m) {
    DatePickerOf<Picker>::set_open(app, picker_row(m), false);
}

template <class Picker>
void update(App& app, const msg::SubmitDate<Picker>& m) {
    DatePickerOf<Picker>::set_day(app, picker_row(m), m.date);
    DatePickerOf<Picker>::set_open(app, picker_row(m), false);
}

template <class Picker>
void update(App& app, const msg::ClearDate<Picker>& m) {
    DatePickerOf<Picker>::set_day(app, picker_row(m), std::nullopt);
    DatePickerOf<Picker>::set_open(app, picker_row(m), false);
}

}  // namespace app

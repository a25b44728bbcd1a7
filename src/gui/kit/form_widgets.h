#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "app/app.h"
#include "gui/runtime/dispatch.h"
#include "model/enum_info.h"

// The inputs the forms are made of. Each reports only what the user did (a
// choice, a step, a keystroke) and is brought back to the state on every
// render without echoing a message.
namespace gui::form {

// Brings a form's widgets up to date with the state after each message.
using Binding = std::function<void(const app::App&)>;
using Bindings = std::vector<Binding>;

// One binding that runs every one of `bindings` in order.
Binding all_of(std::shared_ptr<const Bindings> bindings);

inline constexpr int kNarrowWidth = 120;

template <class E>
QString display(E value) {
    const std::string_view text = model::display_text(value);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QComboBox* pick_list(const std::vector<QString>& options, const QString& placeholder,
                     std::function<void(int)> on_chosen);
// A pick list for long lists: typing filters it to the options that
// contain the text, anywhere and in any case; choosing one reports its
// index. Text that chooses nothing is put back when the field is left.
QComboBox* searchable_pick_list(const std::vector<QString>& options, const QString& placeholder,
                                std::function<void(int)> on_chosen);

// A pick list of `values` shown by their display texts.
template <class E>
QComboBox* enum_pick_list(std::span<const E> values, const QString& placeholder, std::function<app::Message(E)> make,
                          const Dispatch& dispatch) {
    std::vector<QString> options;
    for (E value : values) options.push_back(display(value));
    std::vector<E> kept(values.begin(), values.end());
    return pick_list(options, placeholder,
                     [kept, make, dispatch](int index) { dispatch(make(kept[static_cast<std::size_t>(index)])); });
}

template <class E>
QComboBox* enum_pick_list(const QString& placeholder, std::function<app::Message(E)> make, const Dispatch& dispatch) {
    static constexpr auto kValues = model::all_values<E>();
    return enum_pick_list<E>(std::span<const E>(kValues), placeholder, std::move(make), dispatch);
}

template <class E>
void show_choice(QComboBox* box, E value) {
    const int index = box->findText(display(value));
    if (box->currentIndex() == index) return;
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(index);
}

// Steps and typing both report the new value.
QSpinBox* number_input(int minimum, int maximum, std::function<void(int)> on_changed);

// A number field that sends `M` holding its new value.
template <class M>
QSpinBox* number_input(int minimum, int maximum, const Dispatch& dispatch) {
    using Value = decltype(M::value);
    return number_input(minimum, maximum, [dispatch](int v) { dispatch(M{static_cast<Value>(v)}); });
}
void show_number(QSpinBox* box, long long value);

// A form's column in a scrolling body: the sections keep their natural
// height and free room collects below them.
QWidget* top_column(const std::vector<QWidget*>& children, int spacing);
// Widgets side by side at their natural width; free room collects after them.
QWidget* left_row(const std::vector<QWidget*>& children, int spacing);

// The label, wrapping its text at the width it is given: for sentences that
// may be longer than their form is wide, such as an error naming a path.
QLabel* wrapped(QLabel* label);

// Words between the controls of a line, such as a rule with numbers in its
// sentence: on one line where the line has room, wrapped where it has not.
QLabel* phrase(const QString& text);

QLineEdit* text_input(const QString& placeholder, std::function<void(const std::string&)> on_edited);

// A text field with the error that keeps its text from reading beneath it.
// The error is also the field's accessible description, so a screen reader
// says it when the field has the focus.
struct CheckedInput {
    QLineEdit* input = nullptr;
    QLabel* error = nullptr;
    // The field above its error, to lay out as the field.
    QWidget* widget = nullptr;

    void show_error(const std::optional<std::string>& text) const;
};
CheckedInput checked(QLineEdit* input);

// Points the user at the field an error is about: the error becomes that
// field's accessible description (cleared on the form's other `fields`), and
// each time the error appears or changes the keyboard moves there, so a
// screen reader says it as it lands.
class ErrorPointer {
public:
    void show(const std::optional<std::string>& error, QWidget* at_fault, const std::vector<QWidget*>& fields);

private:
    std::optional<std::string> m_pointed_at;
};

// A pick list of texts such as workout labels: choosing one sends it, and
// every render shows the stored text (none when it is absent or not listed).
QComboBox* text_pick_list(const std::vector<std::string>& texts, const QString& placeholder,
                          std::function<app::Message(const std::string&)> make, const Dispatch& dispatch,
                          std::function<std::optional<std::string>(const app::App&)> stored, Bindings& bindings);

// A text pick list whose texts follow the state, such as a list narrowed by
// a search field: every render offers `texts(app)` and shows the stored
// text; the items are replaced only when the texts changed.
QComboBox* live_text_pick_list(const QString& placeholder,
                               std::function<std::vector<std::string>(const app::App&)> texts,
                               std::function<app::Message(const std::string&)> make, const Dispatch& dispatch,
                               std::function<std::optional<std::string>(const app::App&)> stored, Bindings& bindings);

}  // namespace gui::form

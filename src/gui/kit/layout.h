#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/message.h"
#include "gui/runtime/dispatch.h"

class QLabel;
class QLayout;
class QPushButton;
class QWidget;

// The building blocks every dialog and form is made of, so that all dialogs
// share one frame, one header, one way of lining up labelled fields and one
// placement of their buttons. They only build widgets: no state, no effects
// beyond the messages of the buttons they are handed.
namespace gui::layout {

enum class DialogSize { Small, Medium, Large };

// Text roles; colours and sizes come from the theme's style sheet.
QLabel* title_text(const QString& text);
QLabel* section_title(const QString& text);
QLabel* subheading(const QString& text);
QLabel* hint_text(const QString& text);
QLabel* error_text(const QString& text);
QLabel* plain_text(const QString& text);
// A short text in a rounded pill, for a status such as "Early alpha".
QLabel* badge(const QString& text);

// A button that sends `message` when pressed, in the dialogs' button style.
QPushButton* modal_button(const QString& label, const app::Message& message, const Dispatch& dispatch);

// Marks the control that has the keyboard when its dialog opens, where the
// first field is not the useful start (a report's first failed rule, the
// Close button of a dialog with nothing to enter).
void focus_on_open(QWidget* widget, bool starts = true);
bool is_focused_on_open(const QWidget* widget);
// A one-pixel rule across (horizontal) or along (vertical) its parent.
QWidget* horizontal_rule();
QWidget* vertical_rule();

QWidget* dialog(DialogSize size, QWidget* header, QWidget* body, QWidget* actions = nullptr);
QWidget* dialog_header(const QString& title, const std::vector<QWidget*>& extras, app::Message on_close,
                       const Dispatch& dispatch);
QWidget* alert_header(const QString& title);
QWidget* dialog_body(QWidget* column);
QWidget* dialog_actions(const std::vector<QWidget*>& children);

// KDE puts the affirmative button first; everyone else puts it last.
bool is_kde_desktop(const std::optional<std::string>& xdg_current_desktop);
enum class AlertSlot { Space, Affirmative, Extra, Cancel };
std::vector<AlertSlot> alert_button_order(bool kde, bool has_extra);
// Reads XDG_CURRENT_DESKTOP on every call.
QWidget* alert_buttons(QWidget* affirmative, QWidget* extra, QWidget* cancel);

QWidget* section(const QString& title, const std::vector<QWidget*>& children);
// A labelled field. The label is the field's buddy, which also gives the
// field its accessible name.
QWidget* form_row(const QString& label, QWidget* widget);
// Form rows side by side, as the halves of one line.
QWidget* form_pairs(const std::vector<QWidget*>& rows);
// Lines the form rows under `root` up as a form layout does: the labels of
// one column share the width of the widest, so the fields start on one
// line, and the halves of pairs share their width, so the second halves
// line up too. dialog() and calculator_page() keep their content aligned
// by themselves; call this only for forms built outside them.
void align_form_columns(QWidget* root);
QWidget* calculator_page(const std::vector<QWidget*>& children);

// A column or row of widgets with the given spacing and no margins.
QWidget* column(const std::vector<QWidget*>& children, int spacing);
QWidget* row(const std::vector<QWidget*>& children, int spacing);

}  // namespace gui::layout

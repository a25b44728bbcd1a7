/*
 * Builds the inputs of a form and connects them to the state in both directions. What the user
 * does leaves through callbacks or dispatched messages; stored values return through bindings and
 * show_number(), which block the widget's signals while they set it. The pick lists listen to a
 * signal that only user choices emit, but a spin box also signals values set by code, so there the
 * blocking is what stops an echo. The searchable list adds its own handling of Enter and of
 * leaving the field.
 */
#include "gui/kit/form_widgets.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QBoxLayout>
#include <QCompleter>
#include <QFontMetricsF>
#include <QKeyEvent>

#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"

namespace gui::form {

// Holds the list itself rather than a copy, so bindings appended to it after this call run too,
// and the list lives as long as the returned binding.
Binding all_of(std::shared_ptr<const Bindings> bindings) {
    return [bindings = std::move(bindings)](const app::App& app) {
        for (const Binding& bind : *bindings) bind(app);
    };
}

QComboBox* pick_list(const std::vector<QString>& options, const QString& placeholder,
                     std::function<void(int)> on_chosen) {
    auto* box = new QComboBox;
    // All options in one insertion: added one by one, a list of thousands of
    // workouts is announced to assistive tools as thousands of changes.
    box->addItems(QStringList(options.begin(), options.end()));
    box->setPlaceholderText(placeholder);
    // Filling an empty box selects its first item; this goes back to no choice, so the placeholder
    // shows.
    box->setCurrentIndex(-1);
    // activated, not currentIndexChanged: only the user's choice is news.
    QObject::connect(box, &QComboBox::activated, box, [on_chosen = std::move(on_chosen)](int index) {
        if (index >= 0) on_chosen(index);
    });
    return box;
}

namespace {

// Enter in a searchable pick list chooses the option its text names, or the
// first one containing it, and goes no further: pressing Enter to finish a
// search must not also press the dialog's default button. Text that names
// nothing is put back to the shown choice.
class ChooseOnEnter final : public QObject {
public:
    ChooseOnEnter(QComboBox* box, std::function<void(int)> on_chosen)
        : QObject(box), m_box(box), m_on_chosen(std::move(on_chosen)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        const QString typed = m_box->currentText().trimmed();
        // A whole match in any case wins over a partial one: with "Long tempo" listed before
        // "Tempo", typing "tempo" picks the second. The partial search skips empty text, which
        // every option would contain.
        int index = m_box->findText(typed, Qt::MatchFixedString);
        if (index < 0 && !typed.isEmpty()) index = m_box->findText(typed, Qt::MatchContains);
        if (index >= 0) {
            m_box->setCurrentIndex(index);
            // setCurrentIndex() does not emit activated, so the choice has to be reported here.
            m_on_chosen(index);
        } else {
            m_box->setEditText(m_box->currentIndex() >= 0 ? m_box->itemText(m_box->currentIndex()) : QString());
        }
        return true;
    }

private:
    QComboBox* m_box;
    std::function<void(int)> m_on_chosen;
};

}  // namespace

QComboBox* searchable_pick_list(const std::vector<QString>& options, const QString& placeholder,
                                std::function<void(int)> on_chosen) {
    // `on_chosen` is copied here because the Enter filter below needs it as well.
    QComboBox* box = pick_list(options, placeholder, on_chosen);
    box->setEditable(true);
    // By default Enter would add the typed text to the list as a new item, for which the caller
    // has no option at that index.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(15);
    box->lineEdit()->setPlaceholderText(placeholder);
    box->setCurrentIndex(-1);
    auto* completer = new QCompleter(box->model(), box);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(15);
    // A pick in the filtered list reaches on_chosen as the box's own
    // choice (QComboBox::activated).
    box->setCompleter(completer);
    // The line edit exists only once the box is editable, so this must come after setEditable().
    // The box owns the filter.
    box->lineEdit()->installEventFilter(new ChooseOnEnter(box, std::move(on_chosen)));
    QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box, [box] {
        const QString shown = box->currentIndex() >= 0 ? box->itemText(box->currentIndex()) : QString();
        if (box->currentText() != shown) box->setEditText(shown);
    });
    return box;
}

QSpinBox* number_input(int minimum, int maximum, std::function<void(int)> on_changed) {
    auto* box = new QSpinBox;
    // Set before connecting: a minimum above 0 moves the value up to it, which would otherwise be
    // reported as a change by the user.
    box->setRange(minimum, maximum);
    box->setFixedWidth(kNarrowWidth);
    QObject::connect(box, &QSpinBox::valueChanged, box, std::move(on_changed));
    return box;
}

void show_number(QSpinBox* box, long long value) {
    // Clamped while still a long long, so a large value cannot wrap in the cast. In a range of 0
    // to 100, a stored 250 shows as 100, and as signals are blocked the state is not told.
    const int shown = static_cast<int>(std::clamp<long long>(value, box->minimum(), box->maximum()));
    if (box->value() == shown) return;
    const QSignalBlocker blocker(box);
    box->setValue(shown);
}

QWidget* top_column(const std::vector<QWidget*>& children, int spacing) {
    QWidget* column = layout::column(children, spacing);
    // The cast relies on layout::column() using a QVBoxLayout; left_row() relies on a QHBoxLayout
    // in the same way.
    static_cast<QVBoxLayout*>(column->layout())->addStretch(1);
    return column;
}

QWidget* left_row(const std::vector<QWidget*>& children, int spacing) {
    QWidget* row = layout::row(children, spacing);
    static_cast<QHBoxLayout*>(row->layout())->addStretch(1);
    return row;
}

QLabel* wrapped(QLabel* label) {
    label->setWordWrap(true);
    return label;
}

namespace {

// A wrapped label asks for a narrow, tall shape; this one asks for its one
// line and gives way to wrapping only when the layout has less.
class PhraseLabel final : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override {
        const QMargins margins = contentsMargins();
        // The line's laid-out width has a fraction the whole-pixel advance
        // drops; a line given that advance alone wraps its last word.
        const int line = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text())));
        // An advance of 120.3 is rounded up to 121; without margins the width becomes 122, one
        // pixel to spare. The height is then the one the label needs at that width.
        const int width = line + margins.left() + margins.right() + 1;
        return {width, heightForWidth(width)};
    }
};

}  // namespace

QLabel* phrase(const QString& text) {
    QLabel* label = new PhraseLabel(text);
    label->setProperty("textRole", "plain");
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

QLineEdit* text_input(const QString& placeholder, std::function<void(const std::string&)> on_edited) {
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(placeholder);
    // textEdited, unlike textChanged, is not emitted by setText(), so text put in by code is not
    // reported back.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [on_edited = std::move(on_edited)](const QString& text) { on_edited(text.toStdString()); });
    return edit;
}

void CheckedInput::show_error(const std::optional<std::string>& text) const {
    const QString shown = text ? qt_text(*text) : QString();
    set_visible(error, text.has_value());
    set_text(error, shown);
    if (input->accessibleDescription() != shown) input->setAccessibleDescription(shown);
}

// `at_fault` must be a real widget whenever there is an error, as it is given the focus; without
// an error it is not used. It gets the description only if it is also among `fields`.
void ErrorPointer::show(const std::optional<std::string>& error, QWidget* at_fault,
                        const std::vector<QWidget*>& fields) {
    for (QWidget* field : fields) {
        const QString description = error && field == at_fault ? qt_text(*error) : QString();
        if (field->accessibleDescription() != description) field->setAccessibleDescription(description);
    }
    // An error that stays the same does not pull the focus back, so the user can move to other
    // fields while it stands. A call without an error resets the memory, and the same error then
    // moves the focus again when it returns.
    if (error && error != m_pointed_at) at_fault->setFocus(Qt::OtherFocusReason);
    m_pointed_at = error;
}

CheckedInput checked(QLineEdit* input) {
    // On one line, as wide as it needs, so a short sentence does not wrap
    // into the field's narrow column.
    QLabel* error = layout::error_text({});
    error->hide();
    QWidget* column = layout::column({input, error}, 2);
    // Focus set on the column lands in the input, so callers can treat the whole as the field.
    column->setFocusProxy(input);
    return {input, error, column};
}

QComboBox* text_pick_list(const std::vector<std::string>& texts, const QString& placeholder,
                          std::function<app::Message(const std::string&)> make, const Dispatch& dispatch,
                          std::function<std::optional<std::string>(const app::App&)> stored, Bindings& bindings) {
    std::vector<QString> options;
    options.reserve(texts.size());
    for (const auto& text : texts) options.push_back(QString::fromStdString(text));
    // The callback keeps its own copy of the texts, in the order the items were added, so an
    // item's index is also its text's index.
    QComboBox* box = pick_list(options, placeholder, [texts, make = std::move(make), dispatch](int index) {
        dispatch(make(texts[static_cast<std::size_t>(index)]));
    });
    bindings.push_back([box, stored = std::move(stored)](const app::App& app) {
        const std::optional<std::string> text = stored(app);
        // Of equal texts the first is shown, whichever of them was chosen.
        const int index = text ? box->findText(QString::fromStdString(*text)) : -1;
        if (box->currentIndex() == index) return;
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
    });
    return box;
}

QComboBox* live_text_pick_list(const QString& placeholder,
                               std::function<std::vector<std::string>(const app::App&)> texts,
                               std::function<app::Message(const std::string&)> make, const Dispatch& dispatch,
                               std::function<std::optional<std::string>(const app::App&)> stored, Bindings& bindings) {
    // Shared by the callback and the binding, so that a chosen index is looked up in the texts the
    // box was last filled with.
    auto offered = std::make_shared<std::vector<std::string>>();
    QComboBox* box = pick_list({}, placeholder, [offered, make = std::move(make), dispatch](int index) {
        if (static_cast<std::size_t>(index) < offered->size())
            dispatch(make((*offered)[static_cast<std::size_t>(index)]));
    });
    bindings.push_back([box, offered, texts = std::move(texts), stored = std::move(stored)](const app::App& app) {
        // Covers the refill as well as the selection, since both change the current index.
        const QSignalBlocker blocker(box);
        std::vector<std::string> now = texts(app);
        if (now != *offered) {
            *offered = std::move(now);
            QStringList items;
            items.reserve(static_cast<qsizetype>(offered->size()));
            for (const std::string& text : *offered) items.push_back(QString::fromStdString(text));
            box->clear();
            box->addItems(items);
        }
        // Must follow the refill: clear() drops the choice and addItems() selects the first item,
        // so the stored text has to be looked up anew. One no longer offered gives -1, which shows
        // the placeholder.
        const std::optional<std::string> text = stored(app);
        const int index = text ? box->findText(QString::fromStdString(*text)) : -1;
        if (box->currentIndex() != index) box->setCurrentIndex(index);
    });
    return box;
}

}  // namespace gui::form

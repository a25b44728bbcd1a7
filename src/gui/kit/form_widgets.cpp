#include "gui/kit/form_widgets.h"

#include <algorithm>
#include <memory>

#include <QBoxLayout>
#include <QCompleter>

#include "gui/kit/layout.h"

namespace gui::form {

Binding all_of(std::shared_ptr<const Bindings> bindings) {
    return [bindings = std::move(bindings)](const app::App& app) {
        for (const Binding& bind : *bindings) bind(app);
    };
}

QComboBox* pick_list(const std::vector<QString>& options, const QString& placeholder,
                     std::function<void(int)> on_chosen) {
    auto* box = new QComboBox;
    for (const QString& option : options) box->addItem(option);
    box->setPlaceholderText(placeholder);
    box->setCurrentIndex(-1);
    // activated, not currentIndexChanged: only the user's choice is news.
    QObject::connect(box, &QComboBox::activated, box, [on_chosen = std::move(on_chosen)](int index) {
        if (index >= 0) on_chosen(index);
    });
    return box;
}

QComboBox* searchable_pick_list(const std::vector<QString>& options, const QString& placeholder,
                                std::function<void(int)> on_chosen) {
    QComboBox* box = pick_list(options, placeholder, std::move(on_chosen));
    box->setEditable(true);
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
    QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box, [box] {
        const QString shown = box->currentIndex() >= 0 ? box->itemText(box->currentIndex()) : QString();
        if (box->currentText() != shown) box->setEditText(shown);
    });
    return box;
}

QSpinBox* number_input(int minimum, int maximum, std::function<void(int)> on_changed) {
    auto* box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setFixedWidth(kNarrowWidth);
    QObject::connect(box, &QSpinBox::valueChanged, box, std::move(on_changed));
    return box;
}

void show_number(QSpinBox* box, long long value) {
    const int shown = static_cast<int>(std::clamp<long long>(value, box->minimum(), box->maximum()));
    if (box->value() == shown) return;
    const QSignalBlocker blocker(box);
    box->setValue(shown);
}

QWidget* top_column(const std::vector<QWidget*>& children, int spacing) {
    QWidget* column = layout::column(children, spacing);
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

QLineEdit* text_input(const QString& placeholder, std::function<void(const std::string&)> on_edited) {
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(placeholder);
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [on_edited = std::move(on_edited)](const QString& text) { on_edited(text.toStdString()); });
    return edit;
}

QComboBox* text_pick_list(const std::vector<std::string>& texts, const QString& placeholder,
                          std::function<app::Message(const std::string&)> make, const Dispatch& dispatch,
                          std::function<std::optional<std::string>(const app::App&)> stored, Bindings& bindings) {
    std::vector<QString> options;
    options.reserve(texts.size());
    for (const auto& text : texts) options.push_back(QString::fromStdString(text));
    QComboBox* box = pick_list(options, placeholder, [texts, make = std::move(make), dispatch](int index) {
        dispatch(make(texts[static_cast<std::size_t>(index)]));
    });
    bindings.push_back([box, stored = std::move(stored)](const app::App& app) {
        const std::optional<std::string> text = stored(app);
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
    auto offered = std::make_shared<std::vector<std::string>>();
    QComboBox* box = pick_list({}, placeholder, [offered, make = std::move(make), dispatch](int index) {
        if (static_cast<std::size_t>(index) < offered->size())
            dispatch(make((*offered)[static_cast<std::size_t>(index)]));
    });
    bindings.push_back([box, offered, texts = std::move(texts), stored = std::move(stored)](const app::App& app) {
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
        const std::optional<std::string> text = stored(app);
        const int index = text ? box->findText(QString::fromStdString(*text)) : -1;
        if (box->currentIndex() != index) box->setCurrentIndex(index);
    });
    return box;
}

}  // namespace gui::form

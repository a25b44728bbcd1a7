/*
 * A combo box of numbers with an optional "All", kept in step with the app state. Each item
 * carries its choice as item data, and lookups and comparisons read that data instead of the text.
 * The user's picks go out through the callback, while show_number_choices brings in the choices
 * and the selection without setting it off.
 */
#include "gui/reports/number_pick_list.h"

#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVariant>

namespace gui::reports {
namespace {

// "All" is stored as an invalid QVariant, which choice_of turns back into an empty choice.
QVariant item_data(NumberChoice choice) { return choice ? QVariant(*choice) : QVariant(); }

NumberChoice choice_of(const QVariant& data) {
    // Needed before toUInt, which would turn the missing value into the number 0.
    if (!data.isValid()) return std::nullopt;
    return data.toUInt();
}

int index_of(const QComboBox* box, NumberChoice choice) {
    for (int i = 0; i < box->count(); ++i)
        if (choice_of(box->itemData(i)) == choice) return i;
    return -1;
}

// Order counts too: the same numbers in another order make the list refill.
bool holds(const QComboBox* box, const std::vector<NumberChoice>& choices) {
    if (box->count() != static_cast<int>(choices.size())) return false;
    for (int i = 0; i < box->count(); ++i)
        if (choice_of(box->itemData(i)) != choices[static_cast<std::size_t>(i)]) return false;
    return true;
}

}  // namespace

QComboBox* number_pick_list(const QString& placeholder, std::function<void(NumberChoice)> on_chosen) {
    auto* box = new QComboBox;
    box->setPlaceholderText(placeholder);
    box->setCurrentIndex(-1);
    // activated, not currentIndexChanged: only the user's choice is news.
    QObject::connect(box, &QComboBox::activated, box, [box, on_chosen = std::move(on_chosen)](int index) {
        if (index >= 0) on_chosen(choice_of(box->itemData(index)));
    });
    return box;
}

void show_number_choices(QComboBox* box, const std::vector<NumberChoice>& choices,
                         const std::optional<NumberChoice>& selected) {
    const QSignalBlocker blocker(box);
    if (!holds(box, choices)) {
        box->clear();
        // All choices in one insertion: one by one, a plan's many blocks were
        // announced to assistive tools as as many changes.
        QList<QStandardItem*> items;
        items.reserve(static_cast<qsizetype>(choices.size()));
        for (const NumberChoice choice : choices) {
            auto* item = new QStandardItem(choice ? QString::number(*choice) : QStringLiteral("All"));
            item->setData(item_data(choice), Qt::UserRole);
            items.push_back(item);
        }
        // The cast relies on the model QComboBox creates for itself, which number_pick_list leaves
        // in place. The model takes ownership of the items.
        static_cast<QStandardItemModel*>(box->model())->invisibleRootItem()->appendRows(items);
    }
    // Looked up only after any refill, since positions may have moved: with "All", 1, 2 the number
    // 2 is at index 2.
    const int index = selected ? index_of(box, *selected) : -1;
    if (box->currentIndex() != index) box->setCurrentIndex(index);
}

std::vector<NumberChoice> number_choices(const std::vector<std::uint32_t>& numbers) {
    return {numbers.begin(), numbers.end()};
}

std::optional<NumberChoice> chosen_number(std::optional<std::uint32_t> number) {
    // No number means nothing is selected, which differs from a selected "All".
    if (!number) return std::nullopt;
    return NumberChoice(*number);
}

}  // namespace gui::reports

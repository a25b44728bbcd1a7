#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QComboBox>
#include <QString>

// Pick lists over the period or block numbers a plan uses. Their choices
// change with the plan, so each render refills them when they differ.
namespace gui::reports {

// A number, or "All" when absent.
using NumberChoice = std::optional<std::uint32_t>;

QComboBox* number_pick_list(const QString& placeholder, std::function<void(NumberChoice)> on_chosen);

// Shows `choices` and selects `selected`. Nothing selected, or a choice the
// list does not hold, shows the placeholder.
void show_number_choices(QComboBox* box, const std::vector<NumberChoice>& choices,
                         const std::optional<NumberChoice>& selected);

// The choices of plain numbers, without "All".
std::vector<NumberChoice> number_choices(const std::vector<std::uint32_t>& numbers);
// The selection in such a list: nothing yet, or one number.
std::optional<NumberChoice> chosen_number(std::optional<std::uint32_t> number);

}  // namespace gui::reports

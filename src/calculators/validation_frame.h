#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "calculators/plan_validation.h"
#include "model/plan.h"

// What every planning rule shares: its threshold arithmetic, the lines for a
// plan it cannot test, and the list of offenders its failure names.
namespace calculators::validation {

// A threshold in whole percent as the fraction it is compared against, in
// 32-bit floats like the shares it bounds.
float fraction_of_percent(std::uint32_t percent);
// The fraction as the report shows it: back in percent, no decimals.
std::string shown_percent(float fraction);

// A report line for the rule `title`; nothing tested yet.
PlanValidationCheck untested(std::string title);

// The plan to test, or null after writing into `check` why there is nothing
// to test: no plan at all, or a plan without workouts.
const model::Plan* testable_plan(PlanValidationCheck& check, const model::Plan* plan,
                                 std::string_view no_workouts_detail);

PlanValidationCheck passed(PlanValidationCheck check, std::string detail);
PlanValidationCheck failed(PlanValidationCheck check, std::string detail);

// The offenders of one rule, joined by the rule's separator as they come.
class OffenderList {
public:
    explicit OffenderList(std::string_view separator) : m_separator(separator) {}

    template <class... Args>
    void add(fmt::format_string<Args...> format, Args&&... args) {
        if (m_buffer.size() != 0) m_buffer.append(m_separator);
        fmt::format_to(fmt::appender(m_buffer), format, std::forward<Args>(args)...);
    }
    bool empty() const { return m_buffer.size() == 0; }
    std::string_view text() const { return {m_buffer.data(), m_buffer.size()}; }

private:
    std::string_view m_separator;
    fmt::memory_buffer m_buffer;
};

}  // namespace calculators::validation

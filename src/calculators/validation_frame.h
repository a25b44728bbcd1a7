#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/compile.h>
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

// The failure text of one rule: its lead, the offenders joined by the
// rule's separator as they come, a full stop. All of it is written into one
// string, since a large plan can have thousands of offenders: no string per
// offender, no copy of the whole at the end. A rule that can name thousands
// reserves room for them all (`room`, in bytes) up front: growing step by
// step would copy the text over and over into memory fresh each time, which
// costs more than writing it. Room that is reserved but never written stays
// untouched and costs no memory.
class OffenderList {
public:
    OffenderList(std::string lead, std::string_view separator, std::size_t room = 0)
        : m_text(std::move(lead)), m_separator(separator) {
        m_text.reserve(m_text.size() + room + 1);
    }

    // `format` is best a FMT_COMPILE format: offenders come by the thousand.
    // Each is written into a buffer of fmt's own and appended in one piece:
    // formatting into the string itself would zero every piece first.
    template <class Format, class... Args>
    void add(const Format& format, const Args&... args) {
        if (m_count++ != 0) m_text.append(m_separator);
        m_line.clear();
        fmt::format_to(std::back_inserter(m_line), format, args...);
        m_text.append(m_line.data(), m_line.size());
    }
    bool empty() const { return m_count == 0; }

    // The rule's failure with this text; the list is spent.
    PlanValidationCheck fail(PlanValidationCheck check) &&;

private:
    std::string m_text;
    fmt::memory_buffer m_line;
    std::string_view m_separator;
    std::size_t m_count = 0;
};

}  // namespace calculators::validation

#pragma once

#include <cstdint>

#include "app/message_types.h"
#include "app/type_list.h"

// The block summary, plan summary and validation reports.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct OpenSummaryDialog {};
struct OpenBlockSummaryDialog {};
struct BlockSummaryPeriodChanged { std::uint32_t value = 0; };
struct BlockSummaryBlockChanged { std::uint32_t value = 0; };
struct OpenPlanValidationDialog {};
// clang-format on

}  // namespace msg

namespace app {

using ReportMessages = TypeList<msg::OpenSummaryDialog, msg::OpenBlockSummaryDialog, msg::BlockSummaryPeriodChanged,
                                msg::BlockSummaryBlockChanged, msg::OpenPlanValidationDialog>;

}  // namespace app

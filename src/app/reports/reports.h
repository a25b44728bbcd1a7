#pragma once

#include <cstdint>
#include <optional>

#include "app/field_setter.h"
#include "app/reports/reports_messages.h"
#include "app/message_of.h"
#include "app/task.h"

namespace app {

// The block detail dialog's choice. It outlives the dialog and is cleared
// when the dialog opens again; a choice the plan no longer has stays chosen.
struct ReportsState {
    std::optional<std::uint32_t> block_detail_period;
    std::optional<std::uint32_t> block_detail_block;
};

template <>
struct FieldsOf<ReportsState> {
    using type = TypeList<Field<&msg::BlockSummaryBlockChanged::value, &ReportsState::block_detail_block>>;
};

// Reduces every message of the feature that does more than store a value.
Task update(App& app, MessageOf<ReportMessages> message);

}  // namespace app

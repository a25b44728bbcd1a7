#include "app/app.h"

namespace app {

// The block detail dialog starts each time with a fresh choice.

namespace {

Task on(App& app, const msg::OpenBlockSummaryDialog&) {
    app.reports = ReportsState{};
    app.dialog.modal = Modal::BlockSummary;
    return {};
}

Task on(App& app, const msg::BlockSummaryPeriodChanged& m) {
    app.reports.block_detail_period = m.value;
    app.reports.block_detail_block.reset();
    return {};
}

}  // namespace

Task update(App& app, MessageOf<ReportMessages> message) {
    return message.reduce([&app](const auto& m) -> decltype(on(app, m)) { return on(app, m); });
}

}  // namespace app

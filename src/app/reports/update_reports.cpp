#include "app/app.h"

namespace app {

// The block detail dialog starts each time with a fresh choice.

static Task on(App& app, const msg::OpenBlockSummaryDialog&) {
    app.reports = ReportsState{};
    app.dialog.modal = Modal::BlockSummary;
    return {};
}

static Task on(App& app, const msg::BlockSummaryPeriodChanged& m) {
    app.reports.block_detail_period = m.value;
    app.reports.block_detail_block.reset();
    return {};
}

Task update(App& app, MessageOf<ReportMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

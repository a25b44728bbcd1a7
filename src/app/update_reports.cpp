#include "app/app.h"

namespace app {

// The block detail dialog starts each time with a fresh choice.

Task App::on(const msg::OpenBlockSummaryDialog&) {
    reports = ReportsState{};
    dialog.modal = Modal::BlockSummary;
    return {};
}

Task App::on(const msg::BlockSummaryPeriodChanged& m) {
    reports.block_detail_period = m.value;
    reports.block_detail_block.reset();
    return {};
}

}  // namespace app

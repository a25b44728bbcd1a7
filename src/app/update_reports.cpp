#include "app/app.h"

namespace app {

// The filter, summary and report dialogs read the plan on every redraw, so
// opening them prepares nothing beyond the block detail's fresh choice.

Task App::on(const msg::OpenFilterDialog&) {
    dialog.modal = Modal::Filter;
    return {};
}

Task App::on(const msg::OpenSummaryDialog&) {
    dialog.modal = Modal::Summary;
    return {};
}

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

Task App::on(const msg::OpenPlanValidationDialog&) {
    dialog.modal = Modal::PlanValidation;
    return {};
}

}  // namespace app

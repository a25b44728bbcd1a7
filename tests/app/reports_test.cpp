/*
 * Checks that the report messages open their dialogs and treat the block detail choice as view
 * state. The choice survives closing and is cleared by the next opening, and none of these
 * messages touches the plan or its undo history.
 */
#include <gtest/gtest.h>

#include "app_fixture.h"

using namespace testing_app;

namespace {

TEST(ReportMessages, OpenTheirDialogsAndKeepTheBlockDetailChoiceUntilItReopens) {
    FakePlatform fake;
    app::App app = started_app(fake.make());
    app.set_loaded_plan(small_plan(), std::nullopt);
    app.filter.plan_filter.period = calculators::NumberFilter::only(2);

    // The dialogs are opened one after another without closing, so each opening replaces the modal
    // before it.
    app.update(msg::OpenFilterDialog{});
    EXPECT_EQ(app.dialog.modal, app::Modal::Filter);
    EXPECT_EQ(app.filter.plan_filter.period, calculators::NumberFilter::only(2)) << "opening keeps the filter";
    app.update(msg::OpenSummaryDialog{});
    EXPECT_EQ(app.dialog.modal, app::Modal::Summary);
    app.update(msg::OpenPlanValidationDialog{});
    EXPECT_EQ(app.dialog.modal, app::Modal::PlanValidation);

    app.update(msg::OpenBlockSummaryDialog{});
    EXPECT_EQ(app.dialog.modal, app::Modal::BlockSummary);
    app.update(msg::BlockSummaryPeriodChanged{3});
    app.update(msg::BlockSummaryBlockChanged{5});
    EXPECT_EQ(app.reports.block_detail_period, 3u);
    EXPECT_EQ(app.reports.block_detail_block, 5u);
    // Another period forgets the block.
    app.update(msg::BlockSummaryPeriodChanged{4});
    EXPECT_EQ(app.reports.block_detail_block, std::nullopt);
    // Chosen again so that both fields hold a value before the reopening that has to clear them.
    app.update(msg::BlockSummaryBlockChanged{1});

    app.update(msg::CloseModal{});
    EXPECT_EQ(app.dialog.modal, std::nullopt);
    EXPECT_EQ(app.reports.block_detail_period, 4u) << "closing keeps the choice";
    app.update(msg::OpenBlockSummaryDialog{});
    EXPECT_EQ(app.reports.block_detail_period, std::nullopt);
    EXPECT_EQ(app.reports.block_detail_block, std::nullopt);

    // Looking at reports is not an edit: it must neither ask the user to save nor add an undo
    // step.
    EXPECT_FALSE(app.has_unsaved_changes());
    EXPECT_TRUE(app.history.undo.empty());
}

}  // namespace

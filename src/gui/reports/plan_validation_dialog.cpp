/*
 * Shows the outcome of the planning rules as a column of cards. Every render computes the checks
 * anew from the current plan and the active settings and passes them to a ShapedPart, whose
 * builder turns them into widgets through report and check_card. Nothing here keeps a verdict of
 * its own.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

#include "calculators/plan_validation.h"
#include "gui/kit/form_widgets.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"
#include "gui/reports/check_detail.h"
#include "gui/dialogs/dialogs.h"
#include "gui/kit/shaped_part.h"

namespace gui {
namespace {

// One rule: its verdict and title on a line, the outcome beneath.
QWidget* check_card(const calculators::PlanValidationCheck& check, const Dispatch& dispatch) {
    QLabel* verdict =
        check.passed ? reports::sized_text(QStringLiteral("PASS"), 14) : layout::error_text(QStringLiteral("FAIL"));
    // sized_text turns wrapping on, which could break the short verdict when the title needs the
    // room.
    verdict->setWordWrap(false);
    QLabel* title = reports::sized_text(qt_text(check.title), 16);
    auto* heading = new QWidget;
    auto* heading_row = new QHBoxLayout(heading);
    heading_row->setContentsMargins(0, 0, 0, 0);
    heading_row->setSpacing(8);
    heading_row->addWidget(verdict, 0, Qt::AlignVCenter);
    // The stretch of 1 against the verdict's 0 gives the title all the spare width.
    heading_row->addWidget(title, 1, Qt::AlignVCenter);

    auto* card = new QFrame;
    card->setProperty("frameStyle", "box");
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    column->addWidget(heading);
    column->addWidget(reports::check_detail(check.detail, dispatch));
    // Each rule is a stop of the keyboard, and screen readers announce the
    // whole card in one go.
    card->setFocusPolicy(Qt::StrongFocus);
    card->setAccessibleName(QStringLiteral("%1: %2").arg(check.passed ? "PASS" : "FAIL", qt_text(check.title)));
    // For a long list this is the same preview the card shows, so thousands of items are not read
    // out.
    card->setAccessibleDescription(reports::check_detail_description(check.detail));
    return card;
}

using Checks = std::vector<calculators::PlanValidationCheck>;

QWidget* report(const Checks& checks, const Dispatch& dispatch) {
    // An empty list means no rule was checked, not that all passed, so it gets a text of its own.
    if (checks.empty()) {
        QLabel* all_off = layout::plain_text(QStringLiteral(
            "All checks are disabled. Enable at least one check in Settings to see validation results here."));
        all_off->setWordWrap(true);
        return all_off;
    }
    std::vector<QWidget*> cards;
    for (const auto& check : checks) cards.push_back(check_card(check, dispatch));
    // The report opens on the first rule to act on.
    const auto failed = std::find_if(checks.begin(), checks.end(), [](const auto& check) { return !check.passed; });
    // Cards are built in the order of the checks, so positions match: if the third check is the
    // first to fail, cards[2] gets the focus. When all pass, no card is singled out.
    if (failed != checks.end()) layout::focus_on_open(cards[static_cast<std::size_t>(failed - checks.begin())]);
    return form::top_column(cards, 10);
}

}  // namespace

DialogView plan_validation_dialog(const app::App& app, const Dispatch& dispatch) {
    // The builder copies dispatch, as it runs on renders long after this function has returned.
    auto cards = std::make_shared<ShapedPart<Checks>>(0, [dispatch](const Checks& checks) {
        return BuiltPart{{report(checks, dispatch)}, {}};
    });
    QWidget* frame = layout::dialog(layout::DialogSize::Medium,
                                    layout::dialog_header("Validate Plan", {}, msg::CloseModal{}, dispatch),
                                    layout::dialog_body(form::top_column({cards->widget()}, 0)));
    DialogView view{frame, [cards](const app::App& state) {
                        const auto& plan = state.plan.current;
                        // Without an open plan the checks are still built, from a null plan.
                        cards->render(
                            calculators::build_plan_validation_checks(plan ? &*plan : nullptr, state.settings.active),
                            state);
                    }};
    view.render(app);
    return view;
}

}  // namespace gui

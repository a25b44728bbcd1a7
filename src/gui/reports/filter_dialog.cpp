/*
 * Lets the user narrow the plan by workout type, activity type, period, block and activity status.
 * Data runs in a loop: a control only dispatches a message, and what it shows comes back from the
 * filter in the app state. For that, the helpers that build the sections also append functions to
 * one shared list of bindings, each copying a piece of state into its control. The dialog's render
 * function runs the whole list, so it must run once after building, as the pick lists start out
 * empty.
 */
#include <vector>

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "calculators/plan_filter.h"
#include "calculators/plan_numbers.h"
#include "gui/kit/form_widgets.h"
#include "gui/kit/layout.h"
#include "gui/reports/number_pick_list.h"
#include "gui/dialogs/dialogs.h"

namespace gui {
namespace {

using form::Bindings;

// The one place that knows where the filter lives in the state; the bindings read it through here.
const calculators::PlanFilter& filter_of(const app::App& app) { return app.filter.plan_filter; }

// One check box per value of E, ticked while the filter lets it through.
template <class E>
QWidget* toggles(const QString& title, const calculators::EnumSet<E>& (*set_of)(const app::App&),
                 app::Message (*toggled)(E, bool), const Dispatch& dispatch, Bindings& bindings) {
    std::vector<QWidget*> lines;
    for (const E value : model::all_values<E>()) {
        auto* box = new QCheckBox(form::display(value));
        // clicked comes from the user and not from setChecked, so a render that ticks the box
        // sends no message back. The captures are copies because the handler outlives this call.
        QObject::connect(box, &QCheckBox::clicked, box, [=](bool ticked) { dispatch(toggled(value, ticked)); });
        bindings.push_back([=](const app::App& app) {
            const bool ticked = set_of(app).contains(value);
            // A box that already agrees is left alone, which is the usual case right after the
            // user's own click.
            if (box->isChecked() == ticked) return;
            const QSignalBlocker blocker(box);
            box->setChecked(ticked);
        });
        lines.push_back(box);
    }
    return layout::section(title, lines);
}

// "All" first, then each number the plan uses.
std::vector<reports::NumberChoice> filter_choices(const std::vector<std::uint32_t>& numbers) {
    // The empty choice stands for "All": numbers 1 and 2 give the three choices "All", 1, 2, and
    // no numbers give "All" alone.
    std::vector<reports::NumberChoice> choices{std::nullopt};
    choices.insert(choices.end(), numbers.begin(), numbers.end());
    return choices;
}

QWidget* scope_section(const Dispatch& dispatch, Bindings& bindings) {
    QComboBox* period = reports::number_pick_list(QStringLiteral("Period"), [dispatch](reports::NumberChoice n) {
        dispatch(msg::FilterPeriodChanged{calculators::NumberFilter{n}});
    });
    QComboBox* block = reports::number_pick_list(QStringLiteral("Block"), [dispatch](reports::NumberChoice n) {
        dispatch(msg::FilterBlockChanged{calculators::NumberFilter{n}});
    });
    QComboBox* done = form::enum_pick_list<calculators::ActivityDoneFilter>(
        QStringLiteral("Activity Status"), sends<msg::FilterActivityDoneChanged>, dispatch);
    // One binding serves all three lists, so they always show the same state of the filter.
    bindings.push_back([=](const app::App& app) {
        const calculators::PlanFilter& filter = filter_of(app);
        const auto& plan = app.plan.current;
        // Without a plan there is nothing to choose but "All". Blocks are
        // offered from every period, whichever period is chosen.
        const std::vector<std::uint32_t> none;
        // The selection is wrapped in a second optional that is always filled. A filter without a
        // number therefore selects "All", where an empty outer optional would show the
        // placeholder.
        reports::show_number_choices(period, filter_choices(plan ? calculators::period_numbers(*plan) : none),
                                     std::make_optional<reports::NumberChoice>(filter.period.value));
        reports::show_number_choices(block, filter_choices(plan ? calculators::block_numbers(*plan) : none),
                                     std::make_optional<reports::NumberChoice>(filter.block.value));
        form::show_choice(done, filter.done_state);
    });
    return layout::section("Scope", {layout::form_row(QStringLiteral("Period:"), period),
                                     layout::form_row(QStringLiteral("Block:"), block),
                                     layout::form_row(QStringLiteral("Activity status:"), done)});
}

// These plain functions fit the function pointers toggles takes, one to read a set and one to
// build its message, so the same template serves both enums.
const calculators::EnumSet<model::WorkoutType>& workout_types(const app::App& app) {
    return filter_of(app).workout_types;
}
const calculators::EnumSet<model::ActivityPart>& activity_parts(const app::App& app) {
    return filter_of(app).activity_parts;
}
app::Message type_toggled(model::WorkoutType type, bool ticked) { return msg::FilterWorkoutTypeToggled{type, ticked}; }
app::Message part_toggled(model::ActivityPart part, bool ticked) {
    return msg::FilterActivityPartToggled{part, ticked};
}

}  // namespace

DialogView filter_dialog(const app::App& app, const Dispatch& dispatch) {
    // Shared, as the render function below keeps using the list after this call returns.
    auto bindings = std::make_shared<Bindings>();
    QWidget* kinds =
        layout::row({toggles<model::WorkoutType>("Workout Types", workout_types, type_toggled, dispatch, *bindings),
                     toggles<model::ActivityPart>("Activity Types", activity_parts, part_toggled, dispatch, *bindings)},
                    10);
    // The two sections share the width equally and keep their own height.
    auto* kinds_row = static_cast<QHBoxLayout*>(kinds->layout());
    for (int i = 0; i < kinds_row->count(); ++i) {
        kinds_row->setStretch(i, 1);
        kinds_row->setAlignment(kinds_row->itemAt(i)->widget(), Qt::AlignTop);
    }
    // The first check box at the top, where the choices start.
    if (auto* first = kinds->findChild<QCheckBox*>()) layout::focus_on_open(first);
    QWidget* body = form::top_column({kinds, scope_section(dispatch, *bindings)}, 10);
    QPushButton* reset = layout::modal_button(QStringLiteral("Reset"), msg::ResetFilter{}, dispatch);
    QWidget* frame = layout::dialog(layout::DialogSize::Large,
                                    layout::dialog_header("Filter Plan", {reset}, msg::CloseModal{}, dispatch),
                                    layout::dialog_body(body));
    DialogView view{frame, [bindings](const app::App& state) {
                        for (const auto& bind : *bindings) bind(state);
                    }};
    // The first fill, through the same path as every later update.
    view.render(app);
    return view;
}

}  // namespace gui

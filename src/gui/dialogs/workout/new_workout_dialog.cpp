/*
 * Builds the dialog for composing a new workout and adding it to the plan. The upper section edits
 * the workout itself; the lower one lists the activities added so far above a small form for the
 * next one. Input travels as messages into app.workout_dialogs.new_workout, and the bindings bring
 * the state back into the widgets on each render. The widgets are built once and shown or hidden
 * as needed, with only the activity table's rows rebuilt when the list changes.
 */
#include <memory>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "calculators/duration_text.h"
#include "gui/kit/form_widgets.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"
#include "gui/dialogs/dialogs.h"
#include "gui/dialogs/workout/workout_fields.h"

namespace gui {
namespace {

using form::Bindings;

const app::NewWorkoutForm& form_of(const app::App& app) { return app.workout_dialogs.new_workout; }

// The activities added so far, one row each, with a button to take one out.
class ActivityTable {
public:
    // Starts with no rows, which agrees with the empty m_shown. The table and the hint are created
    // here but placed in the layout by activities_section.
    explicit ActivityTable(Dispatch dispatch) : m_dispatch(std::move(dispatch)) {
        // The nine columns must match the header list and the indexes in fill_row. The last
        // heading is blank because that column holds the Remove buttons.
        m_table = new QTableWidget(0, 9);
        m_table->setHorizontalHeaderLabels(
            {"#", "Part", "Intensity", "Sets", "Distance", "Duration", "Target Pace", "Notes", ""});
        m_table->verticalHeader()->hide();
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_table->setSelectionMode(QAbstractItemView::NoSelection);
        // Column 7 is the notes column, which takes the width left over by the others.
        m_table->horizontalHeader()->setSectionResizeMode(7, QHeaderView::Stretch);
        m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        m_hint =
            layout::hint_text(QStringLiteral("No activities yet. Add them in order, e.g. warmup, main and cooldown."));
    }

    QWidget* table() const { return m_table; }
    QWidget* hint() const { return m_hint; }

    // Shows either the hint or the table, never both, and rebuilds the rows only if the list
    // differs from the last one drawn.
    void render(const std::vector<model::Activity>& activities) {
        set_visible(m_hint, activities.empty());
        set_visible(m_table, !activities.empty());
        // Render also runs for edits elsewhere in the form; without this test each keystroke would
        // recreate the cells and buttons.
        if (activities == m_shown) return;
        m_shown = activities;
        // Drops surplus rows when the list shrinks. The remaining rows are then refilled, as
        // removing the first activity moves the later ones up.
        m_table->setRowCount(static_cast<int>(activities.size()));
        for (std::size_t i = 0; i < activities.size(); ++i) fill_row(static_cast<int>(i), activities[i]);
        m_table->resizeColumnsToContents();
    }

private:
    // Fills one row from scratch. The table takes ownership of the items and the button and
    // deletes those they replace, so nothing needs freeing here.
    void fill_row(int row, const model::Activity& activity) {
        const auto cell = [this, row](int column, const QString& text, bool right_aligned = false) {
            auto* item = new QTableWidgetItem(text);
            if (right_aligned) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, column, item);
        };
        cell(0, QString::number(row + 1));
        cell(1, form::display(activity.m_part));
        cell(2, form::display(activity.m_intensity));
        cell(3, QString::number(activity.m_num_reps));
        cell(4, QString::number(activity.m_distance) + QStringLiteral("m"), true);
        cell(5, qt_text(calculators::format_duration(activity.m_duration)), true);
        cell(6, qt_text(calculators::format_duration(activity.m_target_pace)), true);
        cell(7, qt_text(activity.m_notes));
        // The message carries a copy of the activity, not its row number, so the button has to be
        // made anew whenever the row shows another activity.
        m_table->setCellWidget(
            row, 8, layout::modal_button(QStringLiteral("Remove"), msg::RemoveNewActivity{activity}, m_dispatch));
    }

    // Kept because the Remove buttons are created during later renders, not in the constructor.
    Dispatch m_dispatch;
    QTableWidget* m_table;
    QLabel* m_hint;
    // The list as last drawn, compared against on the next render.
    std::vector<model::Activity> m_shown;
};

// The template arguments tie the shared workout fields to this dialog's own messages. The binding
// keeps a copy of fields, which would otherwise be gone by the first render.
QWidget* workout_section(const Dispatch& dispatch, Bindings& bindings) {
    const WorkoutFields fields =
        workout_fields<app::NewWorkoutPicker, msg::NewWorkoutTypeChanged, msg::NewWorkoutGoalChanged,
                       msg::NewPeriodNumberChanged, msg::NewBlockNumberChanged, msg::NewWorkoutSessionSlotChanged,
                       msg::NewWorkoutKindChanged, msg::NewWorkoutNotesChanged>("Workout Notes", dispatch);
    bindings.push_back([fields](const app::App& app) {
        const auto& f = form_of(app);
        fields.render(f.type, f.goal, f.period_number, f.block_number, f.kind, f.workout_notes);
        fields.planned.render(f.planned_date, f.session_slot, f.date_picker_open);
    });
    return layout::section("Workout", fields.rows());
}

// Builds the activity table and the entry form below it, refreshed by one binding. Edits to the
// form change only the pending activity's drafts; the table follows f.activities.
QWidget* activities_section(const Dispatch& dispatch, Bindings& bindings) {
    // The binding's copy of this pointer keeps the ActivityTable, with its record of the rows
    // drawn, alive after this function returns.
    auto table = std::make_shared<ActivityTable>(dispatch);
    auto* part =
        form::enum_pick_list<model::ActivityPart>("Activity Part", sends<msg::NewActivityPartChanged>, dispatch);
    auto* intensity =
        form::enum_pick_list<model::ActivityIntensity>("Intensity", sends<msg::NewActivityIntensityChanged>, dispatch);
    // Here the minimum comes first: between 1 and 1000 sets.
    auto* sets = form::number_input<msg::NewActivityRepsChanged>(1, 1000, dispatch);
    // Distance, duration and pace are sent as typed, so half-finished text stays in the form. Each
    // is wrapped so that an error can be shown with the field.
    const form::CheckedInput distance = form::checked(form::text_input(
        "Distance (meters)", [dispatch](const std::string& t) { dispatch(msg::NewDistanceChanged{t}); }));
    const form::CheckedInput duration = form::checked(form::text_input(
        "Duration [HH]:MM:SS", [dispatch](const std::string& t) { dispatch(msg::NewDurationMinutesChanged{t}); }));
    const form::CheckedInput pace = form::checked(
        form::text_input("min/km", [dispatch](const std::string& t) { dispatch(msg::NewPaceChanged{t}); }));
    auto* notes = form::text_input("Activity Notes",
                                   [dispatch](const std::string& t) { dispatch(msg::NewActivityNotesChanged{t}); });
    // The loop works on copies of the structs, but their input pointers lead to the same widgets.
    for (const form::CheckedInput& narrow : {distance, duration, pace}) narrow.input->setFixedWidth(form::kNarrowWidth);
    QWidget* pace_row = layout::form_row("Pace (min/km):", pace.widget);

    // The refusals seen so far: a new one sends the keyboard to the first
    // field at fault, so its error is read out.
    auto refusals_seen = std::make_shared<std::optional<std::uint32_t>>();
    bindings.push_back([=](const app::App& app) {
        const auto& f = form_of(app);
        table->render(f.activities);
        form::show_choice(part, f.part);
        form::show_choice(intensity, f.intensity);
        form::show_number(sets, f.sets);
        set_text(distance.input, qt_text(f.distance_text));
        set_text(duration.input, qt_text(f.duration_text));
        set_text(pace.input, qt_text(f.pace_text));
        set_text(notes, qt_text(f.activity_notes));
        // Only running has a pace worth planning; the text is kept meanwhile.
        set_visible(pace_row, f.type == model::WorkoutType::Run);
        // Worked out afresh from the form on each render, so a message disappears once its field
        // no longer has an error.
        const app::NewWorkoutForm::Errors errors = f.errors();
        distance.show_error(errors.distance);
        duration.show_error(errors.duration);
        pace.show_error(errors.pace);
        // The first render only records the counter, so opening the dialog does not move the
        // focus. If it recorded 2 and a later state says 3, the focus moves once; the next render
        // finds 3 again and leaves the keyboard where the user put it.
        if (*refusals_seen && **refusals_seen != f.refusals) {
            // The order decides which field wins, and it follows the order on screen. With errors
            // in duration and pace, the focus goes to duration.
            const std::pair<const form::CheckedInput&, const std::optional<std::string>&> fields[] = {
                {distance, errors.distance}, {duration, errors.duration}, {pace, errors.pace}};
            for (const auto& [field, error] : fields)
                if (error) {
                    field.input->setFocus(Qt::OtherFocusReason);
                    break;
                }
        }
        *refusals_seen = f.refusals;
    });
    return layout::section(
        "Activities",
        {table->hint(), table->table(), layout::horizontal_rule(), layout::subheading("Next Activity"),
         layout::form_pairs({layout::form_row("Part:", part), layout::form_row("Intensity:", intensity)}),
         layout::form_pairs({layout::form_row("Sets:", sets), layout::form_row("Distance (m):", distance.widget)}),
         layout::form_pairs({layout::form_row("Duration ([HH]:MM:SS):", duration.widget), pace_row}),
         layout::form_row("Notes:", notes),
         layout::dialog_actions({layout::modal_button("Add Activity", msg::AddNewActivity{}, dispatch)})});
}

}  // namespace

// The sections must be built before the view, since building them fills the binding list. The
// first render then brings in what the form state already holds, including activities added
// earlier.
DialogView new_workout_dialog(const app::App& app, const Dispatch& dispatch) {
    auto bindings = std::make_shared<Bindings>();
    QWidget* body =
        form::top_column({workout_section(dispatch, *bindings), activities_section(dispatch, *bindings)}, 10);
    // The button here adds the whole workout to the plan, while Add Activity inside the body only
    // extends the list.
    QWidget* frame = layout::dialog(
        layout::DialogSize::Large, layout::dialog_header("Add Workout", {}, msg::CloseModal{}, dispatch),
        layout::dialog_body(body),
        layout::dialog_actions({layout::modal_button("Add Workout to Plan", msg::AddWorkoutToPlan{}, dispatch)}));
    DialogView view{frame, form::all_of(bindings)};
    view.render(app);
    return view;
}

}  // namespace gui

/*
 * Builds the dialog for picking a workout of the open plan and editing a draft of it. The state is
 * first reduced to a Shape; build_content makes the widgets for that shape, and shape_of and
 * build_content are both handed to shaped_dialog, which ties them to the application state. Edits
 * leave as messages, and the bindings write the draft's values back into the widgets. Bindings for
 * the draft and its activities read them without checking, so they may run only on a state whose
 * shape matches the one they were built for.
 */
#include <memory>

#include <QBoxLayout>
#include <QLabel>
#include <QTimeEdit>

#include "app/plan_table/plan_table_rows.h"
#include "app/workout_dialogs/workout_selection.h"
#include "gui/kit/form_widgets.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"
#include "gui/kit/shaped_dialog.h"
#include "gui/dialogs/dialogs.h"
#include "gui/dialogs/workout/workout_fields.h"

namespace gui {
namespace {

using form::Bindings;

const app::EditWorkoutDraft& draft_of(const app::App& app) { return app.workout_dialogs.edit; }

// What decides which widgets the dialog has. Within one shape the widgets
// stay and only their values follow the state, so typing keeps the cursor.
struct Shape {
    // Tells "no plan" from "a plan without workouts", since labels is empty in both cases.
    bool plan_open = false;
    // In plan order; an entry's position is also its index in the selection list.
    std::vector<std::string> labels;
    bool has_draft = false;
    // Zero both without a draft and for a draft with no activities; has_draft separates the two.
    std::size_t activity_count = 0;
    // Compares the members one by one, so a member added here also counts as a change of shape.
    // Values that change while typing should stay out.
    bool operator==(const Shape&) const = default;
};

// Reads only what affects the choice of widgets. An edited note leaves the shape equal, while a
// draft going from two activities to three changes it.
Shape shape_of(const app::App& app) {
    Shape shape;
    shape.plan_open = app.plan.current.has_value();
    if (shape.plan_open) {
        const auto& workouts = app.plan.current->m_workouts;
        for (std::size_t i = 0; i < workouts.size(); ++i)
            shape.labels.push_back(app::workout_selection_label(i, *workouts[i]));
    }
    const auto& draft = draft_of(app).workout;
    shape.has_draft = draft.has_value();
    shape.activity_count = draft ? draft->m_activities.size() : 0;
    return shape;
}

// Takes the maximum before the minimum, the reverse of form::number_input, which receives them
// swapped below.
QSpinBox* draft_number(int maximum, int minimum, const std::function<app::Message(int)>& make,
                       const Dispatch& dispatch) {
    return form::number_input(minimum, maximum, [make, dispatch](int v) { dispatch(make(v)); });
}

// Makes the function that turns a number from an input into a message for one activity row. The
// cast goes to the type of the message's own value member, because braces would reject a narrowing
// conversion from int. Value must be default constructible for the decltype.
template <class Value>
std::function<app::Message(int)> row_message(std::size_t row) {
    return [row](int v) { return app::Message(Value{row, static_cast<decltype(Value{}.value)>(v)}); };
}

// Like row_message, but always converts to 64 bits. A negative int would wrap to a huge number, so
// it is meant for inputs that start at zero, as the distance and clock inputs here do.
template <class Value>
std::function<app::Message(int)> row_u64(std::size_t row) {
    return [row](int v) { return app::Message(Value{row, static_cast<std::uint64_t>(v)}); };
}

// A duration or a pace typed as on a clock, h:mm:ss or mm:ss, like every
// other time in the program; each change reports whole seconds.
QTimeEdit* clock_input(bool with_hours, const std::function<app::Message(int)>& make, const Dispatch& dispatch) {
    auto* input = new QTimeEdit;
    input->setDisplayFormat(with_hours ? QStringLiteral("H:mm:ss") : QStringLiteral("mm:ss"));
    // The hourless format must stop at 59:59, or the hidden hour could be set without being seen.
    // In seconds the upper limits are 86399 and 3599.
    input->setTimeRange(QTime(0, 0), with_hours ? QTime(23, 59, 59) : QTime(0, 59, 59));
    input->setFixedWidth(form::kNarrowWidth);
    // Passing input as the context ends the connection together with the widget. The time is
    // counted from midnight, so 1:02:03 is reported as 3723.
    QObject::connect(input, &QTimeEdit::timeChanged, input,
                     [make, dispatch](QTime time) { dispatch(make(QTime(0, 0).secsTo(time))); });
    return input;
}

// Shows a duration without reporting it as an edit. The value is first limited to the input's
// range: a pace of 3700 seconds appears as 59:59 in an mm:ss input, while the draft keeps 3700
// until the user changes it.
void show_clock(QTimeEdit* input, util::Duration duration) {
    const QTime shown = QTime(0, 0).addSecs(static_cast<int>(
        std::clamp<std::int64_t>(duration.whole_seconds(), 0, QTime(0, 0).secsTo(input->maximumTime()))));
    // Setting an equal time again could disturb the part being typed.
    if (input->time() == shown) return;
    // setTime emits timeChanged, which would send the shown value, possibly a limited one, back as
    // if the user had entered it.
    const QSignalBlocker blocker(input);
    input->setTime(shown);
}

// Builds the fields that belong to the workout as a whole. The binding dereferences the draft, so
// this section is built only for a shape with has_draft set.
QWidget* workout_section(const Dispatch& dispatch, Bindings& bindings) {
    const WorkoutFields fields =
        workout_fields<app::EditWorkoutPicker, msg::EditWorkoutTypeChanged, msg::EditWorkoutGoalChanged,
                       msg::EditWorkoutPeriodChanged, msg::EditWorkoutBlockChanged, msg::EditWorkoutSessionSlotChanged,
                       msg::EditWorkoutKindChanged, msg::EditWorkoutNotesChanged>("Workout notes", dispatch);
    auto* heart_rate = form::text_input(
        "e.g. 145", [dispatch](const std::string& t) { dispatch(msg::EditWorkoutAvgHeartRateChanged{t}); });
    heart_rate->setFixedWidth(form::kNarrowWidth);
    QWidget* heart_rate_row = layout::form_row("Avg heart rate (bpm):", heart_rate);
    QLabel* error = layout::error_text({});
    // Shared because the binding captures by value: copies of it must work on the same
    // ErrorPointer from one render to the next.
    auto pointer = std::make_shared<form::ErrorPointer>();

    bindings.push_back([=](const app::App& app) {
        const auto& edit = draft_of(app);
        const model::Workout& w = *edit.workout;
        fields.render(w.m_type, w.m_goal, w.m_period_number, w.m_block_number, w.m_kind, w.m_notes);
        // The date picker's open state lives in the application state beside the draft, so it is
        // passed in along with the date and slot.
        fields.planned.render(w.m_planned_date, w.m_session_slot, edit.date_picker_open);
        // The row is hidden, not removed, since whether it applies can change while the shape
        // stays the same.
        set_visible(heart_rate_row, app::has_heart_rate_row(w));
        set_text(heart_rate, qt_text(edit.heart_rate_text));
        set_visible(error, edit.error.has_value());
        set_text(error, qt_text(edit.error.value_or("")));
        // The heart rate is the one field a save can refuse.
        pointer->show(edit.error, heart_rate, {heart_rate});
    });
    std::vector<QWidget*> rows = fields.rows();
    rows.push_back(heart_rate_row);
    rows.push_back(error);
    return layout::section("Workout", rows);
}

// Builds the widgets for one activity and a single binding that refreshes them. The row is fixed
// at build time and goes into each message, so the messages and the binding address the same entry
// of m_activities. It must be below the activity count of the current draft.
std::vector<QWidget*> activity_rows(std::size_t row, const Dispatch& dispatch, Bindings& bindings) {
    auto* part = form::enum_pick_list<model::ActivityPart>(
        "Part",
        [row](auto v) {
            return app::Message(msg::EditActivityPartChanged{row, v});
        },
        dispatch);
    auto* intensity = form::enum_pick_list<model::ActivityIntensity>(
        "Intensity",
        [row](auto v) {
            return app::Message(msg::EditActivityIntensityChanged{row, v});
        },
        dispatch);
    auto* reps = draft_number(1000, 0, row_message<msg::EditActivityRepsChanged>(row), dispatch);
    auto* reps_done = draft_number(1000, 0, row_message<msg::EditActivityRepsCompletedChanged>(row), dispatch);
    // The limit of 1000000 is repeated in the binding below; change both together.
    auto* distance = draft_number(1000000, 0, row_u64<msg::EditActivityDistanceChanged>(row), dispatch);
    auto* covered = draft_number(1000000, 0, row_u64<msg::EditActivityDistanceCoveredChanged>(row), dispatch);
    auto* duration = clock_input(true, row_u64<msg::EditActivityDurationChanged>(row), dispatch);
    auto* needed = clock_input(true, row_u64<msg::EditActivityTimeNeededChanged>(row), dispatch);
    auto* target = clock_input(false, row_u64<msg::EditActivityTargetPaceChanged>(row), dispatch);
    auto* achieved = clock_input(false, row_u64<msg::EditActivityPaceAchievedChanged>(row), dispatch);
    auto* notes = form::text_input("Activity notes", [row, dispatch](const std::string& t) {
        dispatch(msg::EditActivityNotesChanged{row, t});
    });
    bindings.push_back([=](const app::App& app) {
        const model::Activity& a = draft_of(app).workout->m_activities[row];
        form::show_choice(part, a.m_part);
        form::show_choice(intensity, a.m_intensity);
        form::show_number(reps, a.m_num_reps);
        form::show_number(reps_done, a.m_num_reps_completed);
        // The limit is applied while the value is still unsigned 64-bit, so a huge distance shows
        // as 1000000 and cannot turn negative in the cast.
        form::show_number(distance, static_cast<long long>(std::min<std::uint64_t>(a.m_distance, 1000000)));
        form::show_number(covered, static_cast<long long>(std::min<std::uint64_t>(a.m_distance_covered, 1000000)));
        show_clock(duration, a.m_duration);
        show_clock(needed, a.m_time_needed);
        show_clock(target, a.m_target_pace);
        show_clock(achieved, a.m_pace_achieved);
        set_text(notes, qt_text(a.m_notes));
    });
    const auto pair = [](const char* left, QWidget* a, const char* right, QWidget* b) {
        return layout::form_pairs({layout::form_row(left, a), layout::form_row(right, b)});
    };
    return {layout::subheading(QStringLiteral("Activity %1").arg(row + 1)),
            pair("Part:", part, "Intensity:", intensity),
            pair("Reps:", reps, "Reps completed:", reps_done),
            pair("Distance (m):", distance, "Distance covered (m):", covered),
            pair("Duration:", duration, "Time needed:", needed),
            pair("Target pace (/km):", target, "Pace achieved (/km):", achieved),
            layout::form_row("Notes:", notes)};
}

// The dialog's content for one shape, with the bindings that keep it current.
ShapedContent build_content(const Shape& shape, const Dispatch& dispatch) {
    ShapedContent content;
    // The two early returns leave bindings and actions empty: there is nothing to refresh and
    // nothing to save.
    if (!shape.plan_open) {
        content.body = layout::plain_text("No plan open");
        return content;
    }
    if (shape.labels.empty()) {
        content.body = layout::plain_text("No workouts in current plan.");
        return content;
    }
    std::vector<QString> options;
    for (const auto& label : shape.labels) options.push_back(qt_text(label));
    // The list reports an index, but the message carries the label. The callback keeps its own
    // copy of the labels, because shape is only borrowed for this call.
    auto* selection =
        form::searchable_pick_list(options, "Select workout", [labels = shape.labels, dispatch](int index) {
            dispatch(msg::EditWorkoutSelectionChanged{labels[static_cast<std::size_t>(index)]});
        });
    // Finds the chosen label again by its text. Index -1 means no choice, used when no label is
    // set or the text is not in the list.
    content.bindings.push_back([selection](const app::App& app) {
        const auto& label = draft_of(app).selection_label;
        const int index = label ? selection->findText(qt_text(*label)) : -1;
        if (selection->currentIndex() == index) return;
        // Without the blocker, following the state would count as a user choice and select the
        // workout again.
        const QSignalBlocker blocker(selection);
        selection->setCurrentIndex(index);
    });
    std::vector<QWidget*> column{layout::section("Selection", {layout::form_row("Workout:", selection)})};
    if (!shape.has_draft) {
        column.push_back(layout::hint_text("Select a workout to begin editing."));
    } else {
        column.push_back(workout_section(dispatch, content.bindings));
        std::vector<QWidget*> activities;
        for (std::size_t row = 0; row < shape.activity_count; ++row) {
            // Rules go between activities only, so three activities get two rules.
            if (row > 0) activities.push_back(layout::horizontal_rule());
            for (QWidget* widget : activity_rows(row, dispatch, content.bindings)) activities.push_back(widget);
        }
        column.push_back(layout::section("Activities", activities));
        // Save is offered only while there is a draft to confirm.
        content.actions = layout::dialog_actions({layout::modal_button("Save", msg::ConfirmEditWorkout{}, dispatch)});
    }
    content.body = layout::dialog_body(form::top_column(column, 10));
    return content;
}

}  // namespace

// The header's close message is CancelEditWorkout, not the plain CloseModal.
DialogView edit_workout_dialog(const app::App& app, const Dispatch& dispatch) {
    return shaped_dialog(layout::DialogSize::Large,
                         layout::dialog_header("Edit Workout", {}, msg::CancelEditWorkout{}, dispatch), &shape_of,
                         &build_content, app, dispatch);
}

}  // namespace gui

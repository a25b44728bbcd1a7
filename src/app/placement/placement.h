#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/date_picker/date_picker.h"
#include "app/placement/placement_messages.h"

// The move and duplicate dialogs: one reducer for both, told apart by their
// tag.
namespace app {

template <class Dialog>
struct PlacementOf;

template <>
struct PlacementOf<MoveDialog> {
    static constexpr Modal modal = Modal::MoveWorkout;
    static constexpr WorkoutPlacement WorkoutDialogsState::*draft = &WorkoutDialogsState::move;
    // The workout keeps its place in the list; the table orders it by its
    // new block and day.
    static void put(std::vector<model::WorkoutBox>& workouts, std::size_t chosen, model::Workout placed) {
        workouts[chosen] = model::WorkoutBox(std::move(placed));
    }
};

template <>
struct PlacementOf<DuplicateDialog> {
    static constexpr Modal modal = Modal::DuplicateWorkout;
    static constexpr WorkoutPlacement WorkoutDialogsState::*draft = &WorkoutDialogsState::duplicate;
    // The copy carries everything of the original (activities, completed
    // values, notes, linked activity file) and goes to the end of the list.
    static void put(std::vector<model::WorkoutBox>& workouts, std::size_t, model::Workout placed) {
        workouts.emplace_back(std::move(placed));
    }
};

template <class Dialog>
concept PlacementDialog = requires {
    PlacementOf<Dialog>::modal;
};

template <PlacementDialog Dialog>
WorkoutPlacement& placement_draft(App& app) {
    return app.workout_dialogs.*PlacementOf<Dialog>::draft;
}

template <class Dialog>
void update(App& app, const msg::OpenPlacementDialog<Dialog>&) {
    placement_draft<Dialog>(app) = {};
    app.dialog.modal = PlacementOf<Dialog>::modal;
}

template <class Dialog>
void update(App& app, const msg::PlacementSelectionChanged<Dialog>& m) {
    placement_draft<Dialog>(app).choose(m.text, app.current_plan());
}

template <class Dialog>
void update(App& app, const msg::PlacementPeriodChanged<Dialog>& m) {
    placement_draft<Dialog>(app).target_period = placement_number(m.value);
}

template <class Dialog>
void update(App& app, const msg::PlacementBlockChanged<Dialog>& m) {
    placement_draft<Dialog>(app).target_block = placement_number(m.value);
}

template <class Dialog>
void update(App& app, const msg::ConfirmPlacement<Dialog>&) {
    WorkoutPlacement& draft = placement_draft<Dialog>(app);
    if (const model::Workout* workout = draft.chosen(app.current_plan()))
        PlacementOf<Dialog>::put(app.plan.current->m_workouts, *draft.selected_workout, draft.placed(*workout));
    draft = {};
    app.dialog.modal.reset();
}

template <PlacementDialog Dialog>
struct DatePickerOf<Dialog> {
    static void set_open(App& app, NoRow, bool open) { placement_draft<Dialog>(app).date_picker_open = open; }
    static void set_day(App& app, NoRow, std::optional<util::Date> day) {
        placement_draft<Dialog>(app).target_date = day;
    }
};

}  // namespace app

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app/dialogs/dialogs_messages.h"
#include "app/dialogs/modal.h"
#include "app/field_setter.h"
#include "app/filter/filter_messages.h"
#include "app/plan_file/plan_action.h"
#include "app/reports/reports_messages.h"
#include "app/message_of.h"
#include "app/task.h"
#include "app/workout_dialogs/workout_dialogs_messages.h"

namespace app {

struct DialogState {
    std::optional<Modal> modal;
    // Where closing the dialog leads: back to the calendar for a workout
    // added or edited from it, nowhere otherwise.
    std::optional<Modal> return_to;
    std::optional<PlanAction> pending_action;

    void close() { modal = std::exchange(return_to, std::nullopt); }
};

// Message M shows a dialog whose opening prepares nothing: the filter,
// summary and report dialogs read the plan on every redraw, and the others
// keep their own state between openings.
template <class M, Modal Shown>
struct Opens {
    using Message = M;
    using State = DialogState;

    static void apply(DialogState& dialog, const M&) { dialog.modal = Shown; }
};

template <>
struct FieldsOf<DialogState> {
    using type =
        TypeList<Opens<msg::OpenFilterDialog, Modal::Filter>, Opens<msg::OpenSummaryDialog, Modal::Summary>,
                 Opens<msg::OpenPlanValidationDialog, Modal::PlanValidation>, Opens<msg::OpenAboutDialog, Modal::About>,
                 Opens<msg::OpenNewWorkoutDialog, Modal::NewWorkout>>;
};

struct FeedbackState {
    std::optional<std::string> toast_text;
    // Each toast gets the next number; a dismissal only clears the toast it
    // was started for.
    std::uint64_t toast_counter = 0;
    std::string notice_title;
    std::string notice_text;
};

inline constexpr std::chrono::milliseconds kToastDuration{4000};

// Reduces every message of the feature that does more than store a value.
Task update(App& app, MessageOf<DialogMessages> message);

}  // namespace app

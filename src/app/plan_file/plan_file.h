#pragma once

#include <optional>
#include <string>

#include "app/date_picker/date_picker.h"
#include "app/plan_file/plan_file_messages.h"
#include "app/message_of.h"
#include "app/task.h"
#include "model/plan.h"
#include "util/date.h"

namespace app {

struct PlanState {
    std::optional<model::Plan> current;
    // The plan as last loaded, created or written; the plan is dirty when the
    // two differ.
    std::optional<model::Plan> saved;
    std::optional<std::string> path;
    // What the plan name field shows; a new plan keeps its stored name "New
    // Plan" while this stays empty until the user types.
    std::string name_text;
    bool start_picker_open = false;
    bool end_picker_open = false;
};

template <>
struct DatePickerOf<PlanStartPicker> {
    static void set_open(App& app, NoRow, bool open);
    static void set_day(App& app, NoRow, util::Date day);
};

template <>
struct DatePickerOf<PlanEndPicker> {
    static void set_open(App& app, NoRow, bool open);
    static void set_day(App& app, NoRow, util::Date day);
};

// Each reduces every message of its list that does more than store a value.
Task update(App& app, MessageOf<PlanFileMessages> message);
Task update(App& app, MessageOf<PlanHeaderMessages> message);

}  // namespace app

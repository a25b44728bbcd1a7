#include "app/app.h"

#include <cstddef>
#include <tuple>
#include <type_traits>

#include "app/calculator/calculator.h"
#include "app/placement/placement.h"
#include "app/commands/shortcut_translation.h"

namespace app {
namespace {

// A reducer may ask the runtime for effects or not.
template <class Run>
Task as_task(Run run) {
    if constexpr (std::is_void_v<std::invoke_result_t<Run>>) {
        run();
        return {};
    } else {
        return run();
    }
}

// The calculator reads the pace model file and the athlete's profile.
template <class M>
requires contains<CalculatorMessages, M>
void update(App& app, const M& m) {
    update(app.calculator, CalculatorMessage(m), CalculatorOutside{app.files.model, app.athlete.user});
}

// A feature whose messages touch more than its own state (the plan, the open
// dialog) reduces them against the whole App.
template <class M>
concept ReducedByFeature = requires(App& app, const M& m) {
    update(app, m);
};

template <ReducedByFeature M>
Task reduce_by_feature(App& app, const M& m) {
    return as_task([&] { return update(app, m); });
}

// The parts of the App whose messages need nothing but the part itself. A
// message goes to the part whose reducer takes it.
constexpr auto kParts = std::tuple{
    [](App& app) -> DialogState& { return app.dialog; },
    [](App& app) -> WindowsState& { return app.windows; },
    [](App& app) -> AthleteState& { return app.athlete; },
    [](App& app) -> SettingsState& { return app.settings; },
    [](App& app) -> FilterState& { return app.filter; },
    [](App& app) -> ReportsState& { return app.reports; },
    [](App& app) -> WorkoutDialogsState& { return app.workout_dialogs; },
    [](App& app) -> CompetitionsState& { return app.competitions; },
    [](App& app) -> ImportWorkoutState& { return app.import_workout; },
    [](App& app) -> GarminLinkState& { return app.garmin.link; },
};
constexpr std::size_t kPartCount = std::tuple_size_v<decltype(kParts)>;

template <class M, std::size_t I = 0>
constexpr std::size_t part_reducing() {
    if constexpr (I == kPartCount)
        return kPartCount;
    else if constexpr (requires(App & app, const M& m) { update(std::get<I>(kParts)(app), m); })
        return I;
    else
        return part_reducing<M, I + 1>();
}

template <class M>
concept ReducedByPart = (part_reducing<M>() < kPartCount);

template <ReducedByPart M>
Task reduce_by_part(App& app, const M& m) {
    return as_task([&] { return update(std::get<part_reducing<M>()>(kParts)(app), m); });
}

}  // namespace

Task App::update(const Message& message) {
    if (const auto* shortcut = message.get_if<msg::KeyboardShortcut>()) {
        const ShortcutOutcome outcome = translate_shortcut(*this, *shortcut);
        if (const auto* translated = std::get_if<Message>(&outcome)) return update(*translated);
        Task task;
        if (const auto* close = std::get_if<effect::CloseWindow>(&outcome)) task = *close;
        show_waiting_garmin_dialog();
        return task;
    }
    Task task;
    if (message.holds<msg::Undo>()) {
        undo();
    } else if (message.holds<msg::Redo>()) {
        redo();
    } else {
        History::Before before = history.before(plan.current);
        task = update_inner(message);
        history.after(std::move(before), plan.current, merge_key_of(message));
    }
    show_waiting_garmin_dialog();
    return task;
}

Task App::update_inner(const Message& message) {
    return message.visit([this](const auto& m) -> Task {
        using M = std::decay_t<decltype(m)>;
        // update() handles these before they get here: they move the
        // history rather than being recorded in it.
        if constexpr (std::is_same_v<M, msg::Undo> || std::is_same_v<M, msg::Redo> ||
                      std::is_same_v<M, msg::KeyboardShortcut>)
            return {};
        else if constexpr (ReducedByPart<M>)
            return reduce_by_part(*this, m);
        else
            return reduce_by_feature(*this, m);
    });
}

void App::undo() {
    history.undo_into(plan.current);
    if (plan.current) plan.name_text = plan.current->m_name;
    plan_table.open_date_pickers.clear();
}

void App::redo() {
    history.redo_into(plan.current);
    if (plan.current) plan.name_text = plan.current->m_name;
    plan_table.open_date_pickers.clear();
}

void App::show_waiting_garmin_dialog() {
    if (dialog.modal || !garmin.download.dialog_waiting) return;
    garmin.download.dialog_waiting = false;
    dialog.modal = Modal::GarminDownload;
}

}  // namespace app

/*
 * Carries out the plan's lifecycle: new, open, close, quit and save. Actions that would lose
 * changes enter through App::request, which runs them at once or parks them in
 * dialog.pending_action behind the prompt; either answer to the prompt then leads to run_action.
 * Creating and opening both end in set_loaded_plan, which makes the saved and the current plan
 * equal, and a successful save does the same.
 */
#include <filesystem>

#include "app/app.h"
#include "io/plan_file.h"
#include "util/text.h"

namespace app {
namespace {

const FileFilter kPlanFilter{"JSON Plan", "json"};

// A name chosen without an extension gets the plan's, so that the file shows
// up again under the open dialog's filter.
std::string with_plan_extension(std::string path) {
    // Any extension counts: "week" becomes "week.json", but "week.txt" and "plan.v2" stay as they
    // are.
    if (std::filesystem::path(path).extension().empty()) path += ".json";
    return path;
}

// The notice's first line: what the file is, in words, before the reader's
// located detail.
std::string_view plan_problem_text(io::PlanFileProblem problem) {
    switch (problem) {
        case io::PlanFileProblem::NotJson: return "This file is not a Pacewright plan: it is not JSON.";
        case io::PlanFileProblem::NotAPlan:
            return "This file is not a Pacewright plan: its JSON does not describe a plan.";
        // Leaves the switch for the general text below, which also serves a value outside the
        // enumeration.
        case io::PlanFileProblem::CannotRead: break;
    }
    return "The file could not be read.";
}

model::Plan make_new_plan() {
    model::Plan plan;
    plan.m_name = "New Plan";
    return plan;
}

}  // namespace

// Suggests a file name without its extension: the trimmed plan name, or a time stamp when nothing
// is left of it. Characters that Windows forbids in file names become underscores, so "5k / 10k"
// gives "5k _ 10k".
std::string plan_file_base(const std::string& name_text, const std::tm& local_time) {
    std::string base(util::trim(name_text));
    if (base.empty()) {
        // With a four-digit year the stamp takes 24 characters and the closing null, well within
        // the 64.
        char buffer[64];
        std::strftime(buffer, sizeof buffer, "plan-%Y-%m-%d_%H-%M-%S", &local_time);
        return buffer;
    }
    for (char& c : base)
        if (std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos) c = '_';
    return base;
}

Task App::request(PlanAction action) {
    if (!has_unsaved_changes()) return run_action(action);
    dialog.pending_action = action;
    dialog.modal = Modal::UnsavedChanges;
    return {};
}

// Runs the action without asking, so unsaved changes have to be settled before the call.
Task App::run_action(PlanAction action) {
    switch (action) {
        case PlanAction::NewPlan:
            close_plan();
            set_loaded_plan(make_new_plan(), std::nullopt);
            // Has to follow set_loaded_plan, which has just copied "New Plan" into the field.
            plan.name_text.clear();
            return {};
        case PlanAction::OpenPlan: {
            const auto path = m_platform.choose_file_to_open(kPlanFilter);
            if (!path) return {};
            // The file is read before the current plan is closed, so a cancelled or failed open
            // leaves that plan as it was.
            auto loaded = io::load_plan_file(*path);
            if (!loaded.result) {
                show_notice("Could Not Open Plan", std::string(plan_problem_text(loaded.problem)) + "\n\n" + *path +
                                                       ": " + loaded.result.message());
                return {};
            }
            close_plan();
            set_loaded_plan(std::move(*loaded.result), *path);
            return {};
        }
        case PlanAction::ClosePlan: close_plan(); return {};
        case PlanAction::Quit: return effect::Exit{};
    }
    return {};
}

// The name and the saved copy are taken first, because the move into the current plan empties
// `loaded`. The history starts anew, since its steps belong to the plan before.
void App::set_loaded_plan(model::Plan loaded, std::optional<std::string> path) {
    plan.name_text = loaded.m_name;
    plan.saved = loaded;
    plan.current = std::move(loaded);
    plan.path = std::move(path);
    history.reset();
}

void App::close_plan() {
    plan.current.reset();
    plan.saved.reset();
    plan.path.reset();
    history.reset();
    plan.name_text.clear();
    plan.start_picker_open = false;
    plan.end_picker_open = false;
    // The table's pop-ups and the dialogs' selections are held by workout index, which would point
    // at unrelated workouts in the next plan.
    plan_table = {};
    filter = {};
    find = {};
    workout_dialogs = {};
    dialog.modal.reset();
}

// True only once the file is written. No plan, a cancelled file dialog and a failed write all give
// false, and only the failed write shows a notice.
bool App::save_plan(bool always_ask) {
    if (!plan.current) return false;
    std::string target;
    if (always_ask || !plan.path) {
        const auto chosen = m_platform.choose_file_to_save(
            kPlanFilter, plan_file_base(plan.name_text, m_platform.local_time()) + ".json");
        if (!chosen) return false;
        target = with_plan_extension(*chosen);
    } else {
        target = *plan.path;
    }
    if (auto written = io::save_plan_to_json(target, *plan.current); !written) {
        show_notice("Could Not Save Plan", target + ": " + written.message());
        return false;
    }
    // Updated only after the write has succeeded, so a failed Save As keeps the old path and
    // leaves unsaved changes marked as such.
    plan.saved = plan.current;
    plan.path = target;
    return true;
}

static Task on(App& app, const msg::NewPlan&) { return app.request(PlanAction::NewPlan); }
static Task on(App& app, const msg::OpenPlan&) { return app.request(PlanAction::OpenPlan); }
static Task on(App& app, const msg::ClosePlan&) { return app.request(PlanAction::ClosePlan); }
static Task on(App& app, const msg::Quit&) { return app.request(PlanAction::Quit); }

static Task on(App& app, const msg::SavePlan&) {
    app.save_plan(false);
    return {};
}

static Task on(App& app, const msg::SavePlanAs&) {
    app.save_plan(true);
    return {};
}

static Task on(App& app, const msg::SaveAndContinue&) {
    // After a save there is nothing left to discard, so the waiting action can go the same way.
    if (app.save_plan(false)) return update(app, msg::DiscardAndContinue{});
    // A failed write replaced the prompt with its notice: the action waiting
    // behind the prompt is dropped. A cancelled file dialog keeps the prompt.
    if (app.dialog.modal != Modal::UnsavedChanges) app.dialog.pending_action.reset();
    return {};
}

static Task on(App& app, const msg::DiscardAndContinue&) {
    // The prompt closes before the action runs, because a failed open puts up a notice that must
    // stay.
    app.dialog.modal.reset();
    // Taking the action out as it is read means a repeated message finds nothing to run.
    const auto action = std::exchange(app.dialog.pending_action, std::nullopt);
    if (!action) return {};
    return app.run_action(*action);
}

Task update(App& app, MessageOf<PlanFileMessages> message) { return reduce_with_on(app, message); }

}  // namespace app

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/workout_dialogs/workout_selection.h"
#include "fit_activity/apply_fit_activity.h"
#include "fit_activity/selection_label.h"
#include "garmin/sync.h"
#include "gui/kit/form_widgets.h"
#include "gui/dialogs/dialogs.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"
#include "gui/kit/shaped_dialog.h"

namespace gui {
namespace {

const app::GarminLinkState& link_of(const app::App& app) { return app.garmin.link; }

// What decides which widgets the dialog has. Within one shape the widgets
// stay and only their texts and choices follow the state.
struct Shape {
    std::optional<std::string> message;
    bool message_is_error = false;
    // Asked before a run goes into a workout of another type.
    std::optional<std::string> question;
    bool workout_chosen = false;
    bool activity_chosen = false;
    bool operator==(const Shape&) const = default;
};

Shape shape_of(const app::App& app) {
    Shape shape;
    const auto& link = link_of(app);
    if (link.reading) {
        shape.message = "Reading downloaded activities…";
    } else if (link.error) {
        shape.message = *link.error;
        shape.message_is_error = true;
    } else if (!app.plan.current) {
        shape.message = "No plan open";
    } else if (app.plan.current->m_workouts.empty()) {
        shape.message = "The plan has no workouts.";
    } else if (link.cached_activities.empty()) {
        shape.message = "No downloaded activities in '" + app.files.cached_workouts_folder +
                        "'. Use Tools > Download Garmin Activities first.";
    }
    if (shape.message) return shape;
    if (link.confirming_type && app.link_workout()) {
        shape.question =
            "Link a run to a " + std::string(model::display_text(app.link_workout()->m_type)) + " workout?";
        return shape;
    }
    shape.workout_chosen = app.link_workout() != nullptr;
    shape.activity_chosen = shape.workout_chosen && app.link_activity() != nullptr;
    return shape;
}

std::vector<std::string> workout_labels(const app::App& app) {
    std::vector<std::string> labels;
    for (const std::size_t i : app::link_workout_choices(app))
        labels.push_back(app::workout_selection_label(i, *app.plan.current->m_workouts[i]));
    return labels;
}

std::vector<std::string> activity_labels(const app::App& app) {
    std::vector<std::string> labels;
    const auto& runs = link_of(app).cached_activities;
    for (const std::size_t i : app::link_activity_choices(app))
        labels.push_back(fit_activity::fit_selection_label(i, runs[i].summary, runs[i].day));
    return labels;
}

// A field that narrows the list below it as the user types.
// A search field and the pick list of the labels it narrows down to.
struct SearchedList {
    QLineEdit* search = nullptr;
    QComboBox* list = nullptr;
};

template <class SearchEdited, class SelectionChanged>
SearchedList searched_list(const QString& search_name, std::string app::GarminLinkState::*search_text,
                           const QString& list_placeholder, std::vector<std::string> (*labels)(const app::App&),
                           std::optional<std::string> app::GarminLinkState::*chosen, const Dispatch& dispatch,
                           form::Bindings& bindings) {
    QLineEdit* search = form::text_input(search_name + QStringLiteral("…"),
                                         [dispatch](const std::string& typed) { dispatch(SearchEdited{typed}); });
    search->setAccessibleName(search_name);
    search->setClearButtonEnabled(true);
    bindings.push_back(
        [search, search_text](const app::App& app) { set_text(search, qt_text(link_of(app).*search_text)); });
    QComboBox* list = form::live_text_pick_list(
        list_placeholder, labels, [](const std::string& label) { return app::Message(SelectionChanged{label}); },
        dispatch, [chosen](const app::App& app) { return link_of(app).*chosen; }, bindings);
    return {search, list};
}

QCheckBox* show_all_check_box(const Dispatch& dispatch, form::Bindings& bindings) {
    auto* box = new QCheckBox(QStringLiteral("Show all cached runs"));
    QObject::connect(box, &QCheckBox::toggled, box,
                     [dispatch](bool on) { dispatch(msg::LinkGarminShowAllRunsToggled{on}); });
    bindings.push_back([box](const app::App& app) {
        if (box->isChecked() == link_of(app).show_all_runs) return;
        const QSignalBlocker blocker(box);
        box->setChecked(link_of(app).show_all_runs);
    });
    return box;
}

ShapedContent question_content(const std::string& question, const Dispatch& dispatch) {
    ShapedContent content;
    content.body = layout::dialog_body(form::top_column({form::wrapped(layout::plain_text(qt_text(question)))}, 10));
    content.actions =
        layout::dialog_actions({layout::modal_button("Back", msg::LinkGarminTypeConfirmed{false}, dispatch),
                                layout::modal_button("Link Anyway", msg::LinkGarminTypeConfirmed{true}, dispatch)});
    return content;
}

QWidget* import_section(form::Bindings& bindings) {
    QLabel* mode = layout::plain_text({});
    mode->setWordWrap(true);
    QLabel* sport = layout::error_text({});
    QLabel* hint = layout::hint_text(
        "Distance, time and pace are written to the completed fields; the average heart rate only for a "
        "single-activity endurance workout.");
    hint->setWordWrap(true);
    bindings.push_back([=](const app::App& app) {
        const model::Workout* workout = app.link_workout();
        const fit_activity::FitActivitySummary* summary = app.link_activity();
        if (!workout || !summary) return;
        set_text(mode, qt_text(fit_activity::fit_fill_mode_description(workout->m_activities, *summary)));
        const bool run = garmin::is_run_type(summary->sport);
        set_visible(sport, !run);
        if (!run)
            set_text(sport, qt_text("This file was recorded as '" +
                                    (summary->sport.empty() ? "unknown" : summary->sport) + "', not as a run."));
    });
    return layout::section("Import", {mode, sport, hint});
}

ShapedContent build_content(const Shape& shape, const Dispatch& dispatch) {
    ShapedContent content;
    if (shape.message) {
        QLabel* text = shape.message_is_error ? layout::error_text(qt_text(*shape.message))
                                              : layout::plain_text(qt_text(*shape.message));
        text->setWordWrap(true);
        content.body = text;
        return content;
    }
    if (shape.question) return question_content(*shape.question, dispatch);
    using app::GarminLinkState;
    const SearchedList workouts =
        searched_list<msg::LinkGarminWorkoutSearchEdited, msg::LinkGarminWorkoutSelectionChanged>(
            QStringLiteral("Search workouts"), &GarminLinkState::workout_search, QStringLiteral("Select workout"),
            &workout_labels, &GarminLinkState::workout_label, dispatch, content.bindings);
    std::vector<QWidget*> column{layout::section(
        "Workout", {layout::form_row("Search:", workouts.search), layout::form_row("Workout:", workouts.list)})};
    if (shape.workout_chosen) {
        const SearchedList activities =
            searched_list<msg::LinkGarminActivitySearchEdited, msg::LinkGarminActivitySelectionChanged>(
                QStringLiteral("Search activities"), &GarminLinkState::activity_search,
                QStringLiteral("Select downloaded activity"), &activity_labels, &GarminLinkState::activity_label,
                dispatch, content.bindings);
        QLabel* none = layout::hint_text(QStringLiteral("No cached run matches."));
        QLabel* linked = layout::hint_text({});
        content.bindings.push_back([linked, none](const app::App& app) {
            const model::Workout* workout = app.link_workout();
            const bool has_link = workout && workout->m_garmin_fit_file;
            set_visible(linked, has_link);
            if (has_link) set_text(linked, qt_text("Currently linked to " + *workout->m_garmin_fit_file + "."));
            set_visible(none, app::link_activity_choices(app).empty());
        });
        column.push_back(layout::section(
            "Garmin Activity",
            {layout::form_row("Search:", activities.search), show_all_check_box(dispatch, content.bindings),
             layout::form_row("Activity:", activities.list), none, linked}));
    }
    if (shape.activity_chosen) column.push_back(import_section(content.bindings));
    content.body = layout::dialog_body(form::top_column(column, 10));

    QPushButton* unlink = layout::modal_button("Unlink", msg::UnlinkGarminActivity{}, dispatch);
    QPushButton* link = layout::modal_button("Link and Fill", msg::LinkGarminActivity{}, dispatch);
    content.bindings.push_back([unlink, link](const app::App& app) {
        const model::Workout* workout = app.link_workout();
        set_visible(unlink, workout && workout->m_garmin_fit_file);
        set_enabled(link, link_of(app).activity_label.has_value());
    });
    content.actions = layout::dialog_actions({unlink, link});
    return content;
}

}  // namespace

DialogView link_garmin_activity_dialog(const app::App& app, const Dispatch& dispatch) {
    return shaped_dialog(layout::DialogSize::Medium,
                         layout::dialog_header("Link Garmin Activity", {}, msg::CloseModal{}, dispatch), &shape_of,
                         &build_content, app, dispatch);
}

}  // namespace gui

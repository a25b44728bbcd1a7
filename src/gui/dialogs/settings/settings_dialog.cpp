/*
 * Builds the settings dialog: the days in a block, the plan validation rules and an error line.
 * Each rule is a sentence with a check box and, for some, number boxes, described by member
 * pointers so that the same templates serve all of them. A control sends its change as a message,
 * and the bindings write the draft held in the app state back into the controls. A shared copy of
 * the drawn rules supplies the values a change leaves alone, so it has to be refreshed before the
 * controls are.
 */
#include <memory>
#include <variant>

#include <QCheckBox>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "gui/dialogs/dialogs.h"
#include "gui/kit/form_widgets.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"

namespace gui {
namespace {

using model::ValidationSettings;

constexpr int kRuleNumberWidth = 70;
// Wider than the others because a distance in metres may run to six digits, up to 100000.
constexpr int kDistanceNumberWidth = 80;

// What a rule row needs while the dialog is open: where to send messages,
// how to bring its controls up to date, and the rules as last drawn, from
// which a changed record takes every field the user did not touch.
struct RuleContext {
    Dispatch dispatch;
    // A reference to the caller's list, used only while the rows are built. Handlers that live
    // longer copy the dispatcher and the drawn pointer instead of holding on to this context.
    form::Bindings& bindings;
    // Shared by all the handlers, so one refresh at the start of a render reaches each of them.
    std::shared_ptr<ValidationSettings> drawn;
};

// One number of a rule sentence.
template <class Config>
struct RuleNumber {
    // Says which member of the rule's record the box edits; the rule itself is named separately,
    // by a pointer into ValidationSettings.
    std::uint32_t Config::*field;
    int minimum;
    int maximum;
    const char* accessible_name;
    int width = kRuleNumberWidth;
};

// A rule sentence: words and numbers in reading order.
template <class Config>
using RulePart = std::variant<const char*, RuleNumber<Config>>;

// Makes the check box for either kind of rule. The enabled function reads the switch from a set of
// rules, and the toggled function turns a click into the message to send. The box has no text of
// its own, so the sentence becomes its accessible name.
QCheckBox* rule_check_box(const QString& sentence, const std::function<bool(const ValidationSettings&)>& enabled,
                          const std::function<app::Message(const ValidationSettings&, bool)>& toggled,
                          const RuleContext& context) {
    auto* box = new QCheckBox;
    box->setAccessibleName(sentence);
    QObject::connect(
        box, &QCheckBox::toggled, box,
        [toggled, drawn = context.drawn, dispatch = context.dispatch](bool on) { dispatch(toggled(*drawn, on)); });
    context.bindings.push_back([box, enabled](const app::App& app) {
        const bool on = enabled(app.settings.draft_validation);
        if (box->isChecked() == on) return;
        // setChecked emits toggled, which would send a message for a change that came from the
        // state.
        const QSignalBlocker blocker(box);
        box->setChecked(on);
    });
    return box;
}

// The words wrap where the dialog is narrow, so no part of a rule is cut.
QWidget* rule_row(QCheckBox* box, const std::vector<QWidget*>& rest) {
    // The row starts empty because its parts need their own alignment. The cast below relies on
    // layout::row using a box layout.
    QWidget* row = layout::row({}, 8);
    auto* line = static_cast<QBoxLayout*>(row->layout());
    line->addWidget(box, 0, Qt::AlignVCenter);
    for (QWidget* part : rest) line->addWidget(part, 0, Qt::AlignVCenter);
    line->addStretch(1);
    return row;
}

// A rule with numbers: every change sends the whole record, as drawn, with
// the one changed value.
template <class Config, class Changed>
QWidget* record_rule(Config ValidationSettings::*rule, const std::vector<RulePart<Config>>& parts,
                     const RuleContext& context) {
    QString sentence;
    std::vector<QWidget*> widgets;
    for (const auto& part : parts) {
        if (const auto* words = std::get_if<const char*>(&part)) {
            // A space goes only between parts, so the sentence does not begin with one.
            sentence += (sentence.isEmpty() ? "" : " ") + QString::fromUtf8(*words);
            widgets.push_back(form::phrase(QString::fromUtf8(*words)));
            continue;
        }
        const auto number = std::get<RuleNumber<Config>>(part);
        sentence += sentence.isEmpty() ? "…" : " …";
        auto* box = form::number_input(
            number.minimum, number.maximum,
            [rule, field = number.field, drawn = context.drawn, dispatch = context.dispatch](int value) {
                // Starts from the whole drawn record so that the other fields survive. With a
                // minimum of 3 and a maximum of 5 drawn, raising the maximum to 6 sends the same
                // switch, 3 and 6.
                Config changed = (*drawn).*rule;
                changed.*field = static_cast<std::uint32_t>(value);
                dispatch(Changed{changed});
            });
        box->setFixedWidth(number.width);
        box->setAccessibleName(QString::fromUtf8(number.accessible_name));
        // The pointers are captured by value, as the part they come from is a local of this loop.
        context.bindings.push_back([box, rule, field = number.field](const app::App& app) {
            form::show_number(box, app.settings.draft_validation.*rule.*field);
        });
        widgets.push_back(box);
    }
    // Made last because its accessible name needs the finished sentence; rule_row still puts it
    // first in the row.
    QCheckBox* box = rule_check_box(
        sentence, [rule](const ValidationSettings& v) { return (v.*rule).m_enabled; },
        [rule](const ValidationSettings& v, bool on) {
            Config changed = v.*rule;
            changed.m_enabled = on;
            return app::Message(Changed{changed});
        },
        context);
    return rule_row(box, widgets);
}

// A rule that can only be switched on or off.
template <class Toggled>
QWidget* toggle_rule(model::ToggleRuleConfig ValidationSettings::*rule, const char* sentence,
                     const RuleContext& context) {
    QCheckBox* box = rule_check_box(
        QString::fromUtf8(sentence), [rule](const ValidationSettings& v) { return (v.*rule).m_enabled; },
        [](const ValidationSettings&, bool on) { return app::Message(Toggled{on}); }, context);
    return rule_row(box, {form::phrase(QString::fromUtf8(sentence))});
}

// Lists the rules in the order they are shown. Each entry ties together a rule's member, its
// message type and its sentence. The record type must match the message's content, and the number
// limits given here bound what the boxes accept.
QWidget* validation_section(const RuleContext& c) {
    using VS = ValidationSettings;
    using model::BlockCountPerPeriodConfig, model::BlockVolumeIncrementConfig, model::LongestRunShareConfig,
        model::ShortRepeatedRunCapConfig, model::ThresholdRunShareConfig, model::MaxIntensityRunShareConfig;
    return layout::section(
        "Plan Validation Checks",
        {
            record_rule<BlockCountPerPeriodConfig, msg::SettingsBlockCountPerPeriodChanged>(
                &VS::m_block_count_per_period,
                {"Each period has between",
                 RuleNumber<BlockCountPerPeriodConfig>{&BlockCountPerPeriodConfig::m_min_blocks, 1, 52,
                                                       "Minimum blocks"},
                 "and",
                 RuleNumber<BlockCountPerPeriodConfig>{&BlockCountPerPeriodConfig::m_max_blocks, 1, 52,
                                                       "Maximum blocks"},
                 "blocks"},
                c),
            record_rule<BlockVolumeIncrementConfig, msg::SettingsBlockVolumeIncrementChanged>(
                &VS::m_block_volume_increments,
                {"Block volume does not increase by more than",
                 RuleNumber<BlockVolumeIncrementConfig>{&BlockVolumeIncrementConfig::m_threshold_percent, 0, 100,
                                                        "Largest volume increase in percent"},
                 "% within a period"},
                c),
            record_rule<LongestRunShareConfig, msg::SettingsLongestRunShareChanged>(
                &VS::m_longest_run_share,
                {"In blocks with at least",
                 RuleNumber<LongestRunShareConfig>{&LongestRunShareConfig::m_min_runs, 1, 52, "Minimum runs"},
                 "runs, the longest run does not exceed",
                 RuleNumber<LongestRunShareConfig>{&LongestRunShareConfig::m_threshold_percent, 0, 100,
                                                   "Longest run's largest share in percent"},
                 "% of the block's run distance"},
                c),
            record_rule<ShortRepeatedRunCapConfig, msg::SettingsShortRepeatedRunCapChanged>(
                &VS::m_short_repeated_run_cap,
                {"Repeated runs under",
                 RuleNumber<ShortRepeatedRunCapConfig>{&ShortRepeatedRunCapConfig::m_max_distance, 0, 100000,
                                                       "Repeated run distance in metres", kDistanceNumberWidth},
                 "m do not exceed",
                 RuleNumber<ShortRepeatedRunCapConfig>{&ShortRepeatedRunCapConfig::m_max_reps, 1, 1000,
                                                       "Most repetitions"},
                 "reps"},
                c),
            record_rule<ThresholdRunShareConfig, msg::SettingsThresholdRunShareChanged>(
                &VS::m_threshold_run_share,
                {"In blocks with at least",
                 RuleNumber<ThresholdRunShareConfig>{&ThresholdRunShareConfig::m_min_runs, 1, 52, "Minimum runs"},
                 "runs, threshold distance does not exceed",
                 RuleNumber<ThresholdRunShareConfig>{&ThresholdRunShareConfig::m_threshold_percent, 0, 100,
                                                     "Threshold distance's largest share in percent"},
                 "% of the block's run distance"},
                c),
            record_rule<MaxIntensityRunShareConfig, msg::SettingsMaxIntensityRunShareChanged>(
                &VS::m_max_intensity_run_share,
                {"In blocks with at least",
                 RuleNumber<MaxIntensityRunShareConfig>{&MaxIntensityRunShareConfig::m_min_runs, 1, 52, "Minimum runs"},
                 "runs, max-intensity distance does not exceed",
                 RuleNumber<MaxIntensityRunShareConfig>{&MaxIntensityRunShareConfig::m_threshold_percent, 0, 100,
                                                        "Max-intensity distance's largest share in percent"},
                 "% of the block's run distance"},
                c),
            toggle_rule<msg::SettingsDeloadBlockPerPeriodToggled>(&VS::m_deload_block_per_period,
                                                                  "Each period contains at least one deload block", c),
            toggle_rule<msg::SettingsTaperBeforeCompetitionToggled>(
                &VS::m_taper_before_competition, "The block preceding a competition is a taper block", c),
            toggle_rule<msg::SettingsTaperAfterCompetitionToggled>(
                &VS::m_taper_after_competition, "The block following a competition is a taper block", c),
            toggle_rule<msg::SettingsWorkoutDateWithinBlockToggled>(
                &VS::m_workout_date_within_block, "A workout's planned date falls within its own block's span", c),
            toggle_rule<msg::SettingsPlannedActivityTimeConsistencyToggled>(
                &VS::m_planned_activity_time_consistency,
                "A planned activity's duration matches its reps, distance, and pace", c),
            toggle_rule<msg::SettingsCompletedActivityTimeConsistencyToggled>(
                &VS::m_completed_activity_time_consistency,
                "A completed activity's duration matches its reps, distance, and pace", c),
        });
}

// The number of days is edited as text and sent as typed, so an unfinished or empty entry can
// stand in the field without being turned into a number here.
QWidget* planning_section(const Dispatch& dispatch, form::Bindings& bindings) {
    QLineEdit* days =
        form::text_input("7", [dispatch](const std::string& text) { dispatch(msg::SettingsDaysInBlockChanged{text}); });
    days->setFixedWidth(form::kNarrowWidth);
    QWidget* days_row = layout::form_row("Days in block (1-14):", days);
    QLabel* saved = layout::hint_text({});
    bindings.push_back([days, saved](const app::App& app) {
        set_text(days, qt_text(app.settings.days_in_block_text));
        // Shows the value in force and not the draft, so the user can compare it with what is
        // being typed.
        set_text(saved, QStringLiteral("Current saved value: %1 day(s)").arg(app.settings.active.days_in_block));
    });
    return layout::section("Planning", {days_row, saved});
}

}  // namespace

DialogView settings_dialog(const app::App& app, const Dispatch& dispatch) {
    auto bindings = std::make_shared<form::Bindings>();
    // A copy of the draft, filled at once so that handlers have valid rules even before the first
    // render.
    auto drawn = std::make_shared<ValidationSettings>(app.settings.draft_validation);
    // The drawn rules are brought up to date before any control.
    bindings->push_back([drawn](const app::App& state) { *drawn = state.settings.draft_validation; });
    QLabel* error = layout::error_text({});
    error->setWordWrap(true);
    // The error line is always part of the dialog and is hidden while its text is empty, so an
    // error can appear without rebuilding anything.
    bindings->push_back([error](const app::App& state) {
        set_text(error, qt_text(state.settings.error_text));
        set_visible(error, !state.settings.error_text.empty());
    });
    // These two calls append their bindings to the same list, after the ones above.
    QWidget* planning = planning_section(dispatch, *bindings);
    QWidget* rules = validation_section(RuleContext{dispatch, *bindings, drawn});
    QWidget* frame =
        layout::dialog(layout::DialogSize::Large, layout::dialog_header("Settings", {}, msg::CloseModal{}, dispatch),
                       layout::dialog_body(form::top_column({planning, rules, error}, 10)),
                       layout::dialog_actions({layout::modal_button("Save", msg::SaveSettings{}, dispatch)}));
    // The render function holds the shared list, which keeps the bindings alive for as long as the
    // view or a copy of it exists.
    DialogView view{frame, [bindings](const app::App& state) {
                        for (const auto& bind : *bindings) bind(state);
                    }};
    // Brings the number boxes, check marks and texts to the state's values before the view is
    // handed out.
    view.render(app);
    return view;
}

}  // namespace gui

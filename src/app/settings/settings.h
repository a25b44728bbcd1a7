/*
 * Holds the settings in force next to the draft that the settings dialog edits. Opening the dialog
 * copies `active` into the draft, the field table below routes single edits into it, and saving
 * copies it back once the file is written. Abandoning the dialog therefore leaves `active` as it
 * was.
 */
#pragma once

#include <string>

#include "app/field_setter.h"
#include "app/settings/settings_messages.h"
#include "app/message_of.h"
#include "app/task.h"
#include "model/settings.h"
#include "model/validation_settings.h"

namespace app {

struct SettingsState {
    // Replaced as a whole on a successful save, never field by field from the dialog's messages.
    model::Settings active;
    // Kept as typed, so that a half-finished or invalid entry stays in the field; it becomes a
    // number only on saving.
    std::string days_in_block_text = "7";
    model::ValidationSettings draft_validation;
    // Empty when there is nothing to report.
    std::string error_text;
};

// Each entry names the message member to read and then the path of members to store it in. The
// first six replace a whole rule configuration. The toggles go one step deeper, to `m_enabled`,
// and leave the rest of their rule untouched. Messages listed here have no `on` overload of their
// own; the others are handled in `update`.
template <>
struct FieldsOf<SettingsState> {
    using type = TypeList<
        Field<&msg::SettingsBlockCountPerPeriodChanged::value, &SettingsState::draft_validation,
              &model::ValidationSettings::m_block_count_per_period>,
        Field<&msg::SettingsBlockVolumeIncrementChanged::value, &SettingsState::draft_validation,
              &model::ValidationSettings::m_block_volume_increments>,
        Field<&msg::SettingsLongestRunShareChanged::value, &SettingsState::draft_validation,
              &model::ValidationSettings::m_longest_run_share>,
        Field<&msg::SettingsShortRepeatedRunCapChanged::value, &SettingsState::draft_validation,
              &model::ValidationSettings::m_short_repeated_run_cap>,
        Field<&msg::SettingsThresholdRunShareChanged::value, &SettingsState::draft_validation,
              &model::ValidationSettings::m_threshold_run_share>,
        Field<&msg::SettingsMaxIntensityRunShareChanged::value, &SettingsState::draft_validation,
              &model::ValidationSettings::m_max_intensity_run_share>,
        Field<&msg::SettingsDeloadBlockPerPeriodToggled::enabled, &SettingsState::draft_validation,
              &model::ValidationSettings::m_deload_block_per_period, &model::ToggleRuleConfig::m_enabled>,
        Field<&msg::SettingsTaperBeforeCompetitionToggled::enabled, &SettingsState::draft_validation,
              &model::ValidationSettings::m_taper_before_competition, &model::ToggleRuleConfig::m_enabled>,
        Field<&msg::SettingsTaperAfterCompetitionToggled::enabled, &SettingsState::draft_validation,
              &model::ValidationSettings::m_taper_after_competition, &model::ToggleRuleConfig::m_enabled>,
        Field<&msg::SettingsWorkoutDateWithinBlockToggled::enabled, &SettingsState::draft_validation,
              &model::ValidationSettings::m_workout_date_within_block, &model::ToggleRuleConfig::m_enabled>,
        Field<&msg::SettingsPlannedActivityTimeConsistencyToggled::enabled, &SettingsState::draft_validation,
              &model::ValidationSettings::m_planned_activity_time_consistency, &model::ToggleRuleConfig::m_enabled>,
        Field<&msg::SettingsCompletedActivityTimeConsistencyToggled::enabled, &SettingsState::draft_validation,
              &model::ValidationSettings::m_completed_activity_time_consistency, &model::ToggleRuleConfig::m_enabled>>;
};

// Reduces every message of the feature that does more than store a value.
Task update(App& app, MessageOf<SettingsMessages> message);

}  // namespace app

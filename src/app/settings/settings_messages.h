/*
 * Declares what the settings dialog can report, from opening through single edits to saving. Edits
 * carry their new value and go to the draft settings or the days text, so `SaveSettings` needs no
 * data and takes everything from the state. A new message must also join the type list at the end
 * to be part of `SettingsMessages`.
 */
#pragma once

#include <string>

#include "app/message_types.h"
#include "app/type_list.h"
#include "model/validation_settings.h"

// The settings dialog.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct OpenSettingsDialog {};
// Carries raw text, since the entry may not be a valid number yet.
struct SettingsDaysInBlockChanged { Text text; };
struct SaveSettings {};
// The value replaces the rule's whole configuration, so the sender must fill in the members it did
// not change too.
struct SettingsBlockCountPerPeriodChanged { model::BlockCountPerPeriodConfig value; };
struct SettingsBlockVolumeIncrementChanged { model::BlockVolumeIncrementConfig value; };
struct SettingsLongestRunShareChanged { model::LongestRunShareConfig value; };
struct SettingsShortRepeatedRunCapChanged { model::ShortRepeatedRunCapConfig value; };
struct SettingsThresholdRunShareChanged { model::ThresholdRunShareConfig value; };
struct SettingsMaxIntensityRunShareChanged { model::MaxIntensityRunShareConfig value; };
// Carries only the on or off state of its rule.
struct SettingsDeloadBlockPerPeriodToggled { bool enabled = false; };
struct SettingsTaperBeforeCompetitionToggled { bool enabled = false; };
struct SettingsTaperAfterCompetitionToggled { bool enabled = false; };
struct SettingsWorkoutDateWithinBlockToggled { bool enabled = false; };
struct SettingsPlannedActivityTimeConsistencyToggled { bool enabled = false; };
struct SettingsCompletedActivityTimeConsistencyToggled { bool enabled = false; };
// clang-format on

}  // namespace msg

namespace app {

using SettingsMessages =
    TypeList<msg::OpenSettingsDialog, msg::SettingsDaysInBlockChanged, msg::SaveSettings,
             msg::SettingsBlockCountPerPeriodChanged, msg::SettingsBlockVolumeIncrementChanged,
             msg::SettingsLongestRunShareChanged, msg::SettingsShortRepeatedRunCapChanged,
             msg::SettingsThresholdRunShareChanged, msg::SettingsMaxIntensityRunShareChanged,
             msg::SettingsDeloadBlockPerPeriodToggled, msg::SettingsTaperBeforeCompetitionToggled,
             msg::SettingsTaperAfterCompetitionToggled, msg::SettingsWorkoutDateWithinBlockToggled,
             msg::SettingsPlannedActivityTimeConsistencyToggled, msg::SettingsCompletedActivityTimeConsistencyToggled>;

}  // namespace app

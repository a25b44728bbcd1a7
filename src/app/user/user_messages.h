/*
 * Declares the messages of the user profile dialog and gathers them in UserMessages, the list that
 * the feature's update takes. Opening, loading and saving carry no data and have handlers; the
 * others carry a field's new text, which FieldsOf<AthleteState> maps to a member of the drafts.
 */
#pragma once

#include <cstddef>
#include <string>

#include "app/message_types.h"
#include "app/type_list.h"

// The user profile dialog.
namespace msg {

// One message a line reads as a catalogue; the formatter would spread them.
// clang-format off
struct OpenUserDialog {};
// Carries no path, because the handler asks the platform for one.
struct LoadUserFile {};
struct UserNameChanged { Text text; };
// The text is stored as typed and is checked only when the profile is saved.
struct UserMaxHeartRateChanged { Text text; };
struct UserRestingHeartRateChanged { Text text; };
struct UserLactate2mmolChanged { Text text; };
struct UserLactate3mmolChanged { Text text; };
struct UserPB1kmChanged { Text text; };
struct UserPB5kmChanged { Text text; };
struct UserPB10kmChanged { Text text; };
struct UserPBHalfMarathonChanged { Text text; };
struct UserPBFullMarathonChanged { Text text; };
// Rows count from 0, so row 0 is zone 1 and row 4 is zone 5.
struct UserZoneMinHeartRateChanged { Index row = 0; Text text; };
struct UserZoneMaxHeartRateChanged { Index row = 0; Text text; };
struct UserZoneMinPaceChanged { Index row = 0; Text text; };
struct UserZoneMaxPaceChanged { Index row = 0; Text text; };
// Needs no data, as the handler reads everything from the drafts.
struct SaveUser {};
// clang-format on

}  // namespace msg

namespace app {

using UserMessages =
    TypeList<msg::OpenUserDialog, msg::LoadUserFile, msg::UserNameChanged, msg::UserMaxHeartRateChanged,
             msg::UserRestingHeartRateChanged, msg::UserLactate2mmolChanged, msg::UserLactate3mmolChanged,
             msg::UserPB1kmChanged, msg::UserPB5kmChanged, msg::UserPB10kmChanged, msg::UserPBHalfMarathonChanged,
             msg::UserPBFullMarathonChanged, msg::UserZoneMinHeartRateChanged, msg::UserZoneMaxHeartRateChanged,
             msg::UserZoneMinPaceChanged, msg::UserZoneMaxPaceChanged, msg::SaveUser>;

}  // namespace app

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "app/field_setter.h"
#include "app/user/user_messages.h"
#include "model/user.h"
#include "util/result.h"

namespace app {

inline constexpr std::size_t kUserZoneCount = 5;

// One column of the profile dialog's zone table; entry i belongs to zone i + 1.
using ZoneColumnTexts = std::array<std::string, kUserZoneCount>;

// The profile dialog's texts, exactly as typed. The dialog never edits the
// active profile in place: only a successful save or load replaces it.
struct UserDrafts {
    std::string name;
    std::string max_heart_rate;
    std::string resting_heart_rate;
    std::string lactate_2mmol;
    std::string lactate_3mmol;
    std::string pb_1km;
    std::string pb_5km;
    std::string pb_10km;
    std::string pb_half_marathon;
    std::string pb_full_marathon;
    ZoneColumnTexts zone_min_heart_rates;
    ZoneColumnTexts zone_max_heart_rates;
    ZoneColumnTexts zone_min_paces;
    ZoneColumnTexts zone_max_paces;

    // The texts that show `user`. Only zones 1 to 5 have a row; of two zones
    // with the same number the later one is shown.
    static UserDrafts of(const model::User& user);

    // The profile the texts describe, or the first check that fails. Heart
    // rates must be whole numbers; durations are read leniently and never
    // fail; the zones are numbered 1 to 5 and keep their texts as typed.
    util::Result<model::User> to_user() const;
};

struct AthleteState {
    // Absent until a user file is loaded or the profile is saved.
    std::optional<model::User> user;
    UserDrafts drafts;
    std::optional<std::string> error;
};

template <>
struct FieldsOf<AthleteState> {
    using type = TypeList<
        Field<&msg::UserNameChanged::text, &AthleteState::drafts, &UserDrafts::name>,
        Field<&msg::UserMaxHeartRateChanged::text, &AthleteState::drafts, &UserDrafts::max_heart_rate>,
        Field<&msg::UserRestingHeartRateChanged::text, &AthleteState::drafts, &UserDrafts::resting_heart_rate>,
        Field<&msg::UserLactate2mmolChanged::text, &AthleteState::drafts, &UserDrafts::lactate_2mmol>,
        Field<&msg::UserLactate3mmolChanged::text, &AthleteState::drafts, &UserDrafts::lactate_3mmol>,
        Field<&msg::UserPB1kmChanged::text, &AthleteState::drafts, &UserDrafts::pb_1km>,
        Field<&msg::UserPB5kmChanged::text, &AthleteState::drafts, &UserDrafts::pb_5km>,
        Field<&msg::UserPB10kmChanged::text, &AthleteState::drafts, &UserDrafts::pb_10km>,
        Field<&msg::UserPBHalfMarathonChanged::text, &AthleteState::drafts, &UserDrafts::pb_half_marathon>,
        Field<&msg::UserPBFullMarathonChanged::text, &AthleteState::drafts, &UserDrafts::pb_full_marathon>,
        Field<&msg::UserZoneMinHeartRateChanged::text, &AthleteState::drafts, &UserDrafts::zone_min_heart_rates,
              AtRow{}>,
        Field<&msg::UserZoneMaxHeartRateChanged::text, &AthleteState::drafts, &UserDrafts::zone_max_heart_rates,
              AtRow{}>,
        Field<&msg::UserZoneMinPaceChanged::text, &AthleteState::drafts, &UserDrafts::zone_min_paces, AtRow{}>,
        Field<&msg::UserZoneMaxPaceChanged::text, &AthleteState::drafts, &UserDrafts::zone_max_paces, AtRow{}>>;
};

}  // namespace app

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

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

}  // namespace app

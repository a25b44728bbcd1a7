/*
 * Converts between the stored profile and the texts of the profile dialog. One direction formats
 * heart rates and durations and spreads the zones over five fixed rows; the other checks the name
 * and both heart rates, parses the durations and builds five zones from the rows. Zone texts pass
 * unchanged both ways, whereas the other figures are formatted or parsed.
 */
#include "app/user/user_drafts.h"

#include "calculators/duration_text.h"
#include "util/text.h"
#include "util/unsigned_text.h"

namespace app {
namespace {

// An empty result means the text was not accepted as a number; to_user turns that into the message
// for the field concerned.
std::optional<std::uint32_t> read_heart_rate(std::string_view text) {
    return util::parse_unsigned_allowing_plus<std::uint32_t>(util::trim(text));
}

}  // namespace

UserDrafts UserDrafts::of(const model::User& user) {
    using calculators::format_duration;
    UserDrafts drafts{
        .name = user.m_name,
        .max_heart_rate = std::to_string(user.m_max_heart_rate),
        .resting_heart_rate = std::to_string(user.m_resting_heart_rate),
        .lactate_2mmol = format_duration(user.m_lactate_2mmol),
        .lactate_3mmol = format_duration(user.m_lactate_3mmol),
        .pb_1km = format_duration(user.m_pb_1km),
        .pb_5km = format_duration(user.m_pb_5km),
        .pb_10km = format_duration(user.m_pb_10km),
        .pb_half_marathon = format_duration(user.m_pb_half_marathon),
        .pb_full_marathon = format_duration(user.m_pb_full_marathon),
        .zone_min_heart_rates = {},
        .zone_max_heart_rates = {},
        .zone_min_paces = {},
        .zone_max_paces = {},
    };
    // Rows start out empty, so a zone number the profile lacks shows as blank texts.
    for (const model::TrainingZone& zone : user.m_training_zones) {
        // Protects the index below: zone 6 would give row 5, past the last row 4, and zone 0 would
        // wrap round to a huge unsigned number.
        if (zone.m_zone < 1 || zone.m_zone > kUserZoneCount) continue;
        const std::size_t row = zone.m_zone - 1u;
        drafts.zone_min_heart_rates[row] = zone.m_min_heart_rate;
        drafts.zone_max_heart_rates[row] = zone.m_max_heart_rate;
        drafts.zone_min_paces[row] = zone.m_min_run_pace;
        drafts.zone_max_paces[row] = zone.m_max_run_pace;
    }
    return drafts;
}

util::Result<model::User> UserDrafts::to_user() const {
    // The trimmed text serves this check alone; the profile gets the name with any surrounding
    // blanks.
    if (util::trim(name).empty()) return util::fail("Name cannot be empty.");
    const auto max_rate = read_heart_rate(max_heart_rate);
    if (!max_rate) return util::fail("Max heart rate must be a whole number.");
    const auto resting_rate = read_heart_rate(resting_heart_rate);
    if (!resting_rate) return util::fail("Resting heart rate must be a whole number.");

    using calculators::parse_duration_string;
    model::User user{
        .m_name = name,
        .m_max_heart_rate = *max_rate,
        .m_resting_heart_rate = *resting_rate,
        .m_lactate_2mmol = parse_duration_string(lactate_2mmol),
        .m_lactate_3mmol = parse_duration_string(lactate_3mmol),
        .m_pb_1km = parse_duration_string(pb_1km),
        .m_pb_5km = parse_duration_string(pb_5km),
        .m_pb_10km = parse_duration_string(pb_10km),
        .m_pb_half_marathon = parse_duration_string(pb_half_marathon),
        .m_pb_full_marathon = parse_duration_string(pb_full_marathon),
        .m_training_zones = {},
    };
    // Writes all five zones, also those whose texts are empty, so a profile read with two zones
    // comes out with five. Row 0 becomes zone 1 and row 4 becomes zone 5, the reverse of the
    // mapping in UserDrafts::of.
    for (std::size_t row = 0; row < kUserZoneCount; ++row)
        user.m_training_zones.push_back({.m_zone = static_cast<std::uint8_t>(row + 1),
                                         .m_min_heart_rate = zone_min_heart_rates[row],
                                         .m_max_heart_rate = zone_max_heart_rates[row],
                                         .m_min_run_pace = zone_min_paces[row],
                                         .m_max_run_pace = zone_max_paces[row]});
    return user;
}

}  // namespace app

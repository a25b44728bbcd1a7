#include "fit_activity/activity_summary.h"

#include <fmt/format.h>

#include <algorithm>

#include "calculators/distances.h"
#include "fit/profile.h"
#include "fit_activity/field_readers.h"

namespace fit_activity {
namespace {

const fit_activity::Message* first_of_kind(const std::vector<fit_activity::Message>& messages, std::string_view kind) {
    const auto found = std::find_if(messages.begin(), messages.end(),
                                    [&](const fit_activity::Message& message) { return message.kind == kind; });
    return found == messages.end() ? nullptr : &*found;
}

std::optional<std::chrono::sys_seconds> time_of_first(const std::vector<fit_activity::Message>& messages,
                                                      std::string_view kind, std::string_view field) {
    const fit_activity::Message* message = first_of_kind(messages, kind);
    return message ? time_field(message->fields, field) : std::nullopt;
}

std::optional<std::chrono::sys_seconds> start_of(const std::vector<fit_activity::Message>& messages) {
    if (auto start = time_of_first(messages, "session", "start_time")) return start;
    if (auto start = time_of_first(messages, "lap", "start_time")) return start;
    return time_of_first(messages, "record", fit::kTimestampFieldName);
}

// The watch stamps the activity with both clocks; their difference is its
// time zone when the recording ended.
std::optional<std::chrono::seconds> utc_offset_of(const std::vector<fit_activity::Message>& messages) {
    const fit_activity::Message* activity = first_of_kind(messages, "activity");
    if (!activity) return std::nullopt;
    const auto utc = time_field(activity->fields, fit::kTimestampFieldName);
    const auto local = time_field(activity->fields, "local_timestamp");
    if (!utc || !local) return std::nullopt;
    // Time zones lie within fourteen hours of UTC; anything further is a
    // broken clock, not a place.
    constexpr std::chrono::seconds kFurthest = std::chrono::hours(14);
    if (*local - *utc > kFurthest || *utc - *local > kFurthest) return std::nullopt;
    return *local - *utc;
}

std::string sport_of(const fit_activity::Message& session) {
    for (const fit_activity::Field& field : session.fields)
        if (field.name == "sport") {
            const auto* text = std::get_if<std::string>(&field.value);
            return text != nullptr ? *text : std::string();
        }
    return {};
}

}  // namespace

std::vector<FitLap> read_laps(const std::vector<fit_activity::Message>& messages) {
    std::vector<FitLap> laps;
    for (const fit_activity::Message& message : messages) {
        if (message.kind != "lap") continue;
        laps.push_back({heart_rate_field(message, "avg_heart_rate"),
                        to_metres(first_float_field(message.fields, kDistanceFields)),
                        to_seconds(first_float_field(message.fields, kTimeFields))});
    }
    return laps;
}

util::Result<FitActivitySummary> parse_activity(std::string_view file_name, std::string_view bytes) {
    const auto messages = fit_activity::decode_messages(bytes);
    if (!messages) return util::fail(fmt::format("{} is not a readable FIT file: {}", file_name, messages.message()));

    FitActivitySummary summary;
    summary.file_name = file_name;
    summary.laps = read_laps(*messages);
    summary.start_time = start_of(*messages);
    summary.utc_offset = utc_offset_of(*messages);
    if (const fit_activity::Message* session = first_of_kind(*messages, "session")) {
        summary.sport = sport_of(*session);
        summary.distance = to_metres(first_float_field(session->fields, kDistanceFields));
        summary.duration = to_seconds(first_float_field(session->fields, kTimeFields));
        summary.avg_heart_rate = heart_rate_field(*session, "avg_heart_rate");
    }
    // Files without a session, or with an empty one, still count their laps.
    if (summary.distance == 0)
        for (const FitLap& lap : summary.laps)
            summary.distance = calculators::saturating_add(summary.distance, lap.distance);
    if (summary.duration.whole_seconds() == 0)
        for (const FitLap& lap : summary.laps) summary.duration += lap.duration;
    if (summary.distance == 0 && summary.duration.is_zero())
        return util::fail(fmt::format("{} holds no distance or duration to import.", file_name));
    return summary;
}

}  // namespace fit_activity

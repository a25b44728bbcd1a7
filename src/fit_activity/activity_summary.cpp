#include "fit_activity/activity_summary.h"

#include <fmt/format.h>

#include <algorithm>

#include "calculators/distances.h"
#include "fit_activity/field_readers.h"

namespace fit_activity {
namespace {

const fit_activity::Message* first_of_kind(const std::vector<fit_activity::Message>& messages, std::string_view kind,
                                           std::string_view other_kind = {}) {
    const auto found = std::find_if(messages.begin(), messages.end(), [&](const fit_activity::Message& message) {
        return message.kind == kind || (!other_kind.empty() && message.kind == other_kind);
    });
    return found == messages.end() ? nullptr : &*found;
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
    if (const fit_activity::Message* session = first_of_kind(*messages, "session")) {
        summary.start_time = start_time_field(session->fields);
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
    if (!summary.start_time)
        if (const fit_activity::Message* first = first_of_kind(*messages, "activity", "lap"))
            summary.start_time = start_time_field(first->fields);
    if (summary.distance == 0 && summary.duration.is_zero())
        return util::fail(fmt::format("{} holds no distance or duration to import.", file_name));
    return summary;
}

}  // namespace fit_activity

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/match_runs/match_runs_messages.h"
#include "app/message_of.h"
#include "app/task.h"
#include "calculators/run_matching.h"
#include "fit_activity/activity_summary.h"
#include "util/date.h"

namespace app {

class App;

inline constexpr const char* kNoPlannedRunText = "No planned run that day";
inline constexpr const char* kNoStartTimeText = "No start time";

// One cached file that no workout links yet.
struct MatchRunRow {
    std::string file_name;
    // Nothing for a file that gives no summary.
    std::optional<fit_activity::FitActivitySummary> run;
    std::optional<util::Date> day;
    // Why the row offers nothing: "Unreadable: …" or "No start time"; empty
    // for a run that could be matched.
    std::string problem;
    calculators::RunProposal proposal;
    // The workout the row links when checked: the proposal, or another of
    // the day's candidates the user picked.
    std::optional<std::size_t> workout;
    bool checked = false;
};

// What the match dialog works with; forgotten when it is opened again.
struct MatchRunsState {
    // The job reading the cache, while it runs; the dialog waits for it.
    std::optional<JobId> reading;
    // The runs newest first, then those without a start time, then the
    // unreadable files.
    std::vector<MatchRunRow> rows;
};

// Reduces every message of the feature.
Task update(App& app, MessageOf<MatchRunsMessages> message);

// Opens the dialog and starts reading the cache for it.
Task open_match_runs(App& app);

// The rows of the runs in `runs` (newest first) whose files no workout
// links, each with its proposal, followed by a row per unreadable file.
std::vector<MatchRunRow> match_rows(const App& app, std::vector<fit_activity::FitActivitySummary> runs,
                                    const std::vector<io::UnreadableActivity>& unreadable);

// "Linked 3 runs.", "Linked 1 run."
std::string linked_runs_text(std::size_t count);

}  // namespace app

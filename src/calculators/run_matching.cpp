/*
 * Pairs recorded runs with planned workouts, first by day and then by distance. The workouts still
 * open are gathered and sorted once; a binary search then finds the stretch of that list for a
 * run's day. That stretch becomes the run's candidates, and its nearest planned distance the
 * proposal. Runs are judged independently, so two runs on one day can be proposed the same
 * workout.
 */
#include "calculators/run_matching.h"

#include <algorithm>
#include <tuple>

#include "calculators/distances.h"

namespace calculators {
namespace {

// A workout that can take a run, sorted by day and then as proposals list it.
struct OpenRun {
    std::int64_t day = 0;
    model::SessionSlot slot = model::SessionSlot::Any;
    // Index into the caller's workout list, so it holds only while that list keeps its order.
    std::size_t workout = 0;
    std::uint64_t distance = 0;

    auto key() const { return std::tuple(day, slot, workout); }
};

std::vector<OpenRun> open_runs_by_day(const std::vector<model::WorkoutBox>& workouts) {
    std::vector<OpenRun> open;
    for (std::size_t i = 0; i < workouts.size(); ++i) {
        const model::Workout& workout = *workouts[i];
        if (workout.m_type != model::WorkoutType::Run || !workout.m_planned_date || workout.m_garmin_fit_file) continue;
        open.push_back(
            {util::to_day_number(*workout.m_planned_date), workout.m_session_slot, i, planned_distance(workout)});
    }
    // The day has to lead the key, since the binary searches below rely on it. The index comes
    // last and makes keys distinct, so the order is fully determined without a stable sort.
    std::sort(open.begin(), open.end(), [](const OpenRun& a, const OpenRun& b) { return a.key() < b.key(); });
    return open;
}

// Subtracts the smaller from the larger because an unsigned difference would wrap: 5000 and 8000
// give 3000 in either order.
std::uint64_t gap(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : b - a; }

}  // namespace

std::vector<RunProposal> propose_workouts(const std::vector<model::WorkoutBox>& workouts,
                                          std::span<const RunToMatch> runs) {
    const std::vector<OpenRun> open = open_runs_by_day(workouts);
    std::vector<RunProposal> proposals(runs.size());
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // A run without a day keeps its empty proposal, so results still line up with `runs` by
        // index.
        if (!runs[r].day) continue;
        const std::int64_t day = util::to_day_number(*runs[r].day);
        const auto first =
            std::partition_point(open.begin(), open.end(), [&](const OpenRun& o) { return o.day < day; });
        const auto last = std::partition_point(first, open.end(), [&](const OpenRun& o) { return o.day == day; });
        if (first == last) continue;
        RunProposal& proposal = proposals[r];
        for (auto it = first; it != last; ++it) proposal.candidates.push_back(it->workout);
        // min_element returns the first of equals: a 9000 m run between candidates of 8000 m and
        // 10000 m gets the one listed first.
        const auto closest = std::min_element(first, last, [&](const OpenRun& a, const OpenRun& b) {
            return gap(a.distance, runs[r].distance) < gap(b.distance, runs[r].distance);
        });
        proposal.proposed = closest->workout;
    }
    return proposals;
}

}  // namespace calculators

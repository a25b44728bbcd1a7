#include "calculators/block_summary.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "calculators/completion.h"
#include "calculators/distances.h"
#include "calculators/duration_total.h"
#include "calculators/enum_set.h"
#include "calculators/duration_text.h"
#include "model/enum_info.h"

namespace calculators {
namespace {

enum class CountedWorkouts { All, Completed, NotCompleted };

bool counts(CountedWorkouts counted, const model::Workout& workout) {
    switch (counted) {
        case CountedWorkouts::All: return true;
        case CountedWorkouts::Completed: return is_workout_completed(workout);
        case CountedWorkouts::NotCompleted: return !is_workout_completed(workout);
    }
    return true;
}

void add_distance(std::optional<std::uint64_t>& total, std::uint64_t distance) {
    total = saturating_add(total.value_or(0), distance);
}

// A row while it is being summed; times are clamped only once at the end.
struct RowInProgress {
    BlockSummaryRow row;
    DurationTotal total_time;
    EnumSet<model::WorkoutType> other_sports;
    std::array<DurationTotal, model::EnumInfo<model::WorkoutType>::entries.size()> other_sport_times{};

    BlockSummaryRow finish() && {
        row.total_time = total_time.value();
        for (const model::WorkoutType type : model::all_values<model::WorkoutType>())
            if (other_sports.contains(type))
                row.other_sports.emplace(type, other_sport_times[static_cast<std::size_t>(type)].value());
        return std::move(row);
    }
};

std::vector<BlockSummaryRow> build_rows(const model::Plan& plan, CountedWorkouts counted) {
    // Walking the counted workouts in block order lets each row be finished
    // before the next begins, with no map of rows in between. Every sum here
    // is independent of the order of its terms.
    std::vector<std::pair<BlockKey, const model::Workout*>> workouts;
    workouts.reserve(plan.m_workouts.size());
    for (const auto& workout : plan.m_workouts)
        if (counts(counted, *workout)) workouts.emplace_back(block_key(*workout), &*workout);
    std::sort(workouts.begin(), workouts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // Completed workouts are summed with what was done, the others with what
    // was planned.
    const bool done_values = counted == CountedWorkouts::Completed;
    std::vector<BlockSummaryRow> rows;
    RowInProgress current;
    for (std::size_t i = 0; i < workouts.size(); ++i) {
        const auto& [key, workout] = workouts[i];
        if (i == 0 || key != workouts[i - 1].first) {
            if (i != 0) rows.push_back(std::move(current).finish());
            current = RowInProgress{};
            current.row.period = key.period;
            current.row.block = key.block;
        }
        DurationTotal time;
        std::uint64_t distance = 0;
        for (const auto& activity : workout->m_activities) {
            time.add(done_values ? activity.m_time_needed : activity.m_duration);
            distance =
                saturating_add(distance, done_values ? completed_distance(activity) : planned_distance(activity));
        }
        BlockSummaryRow& row = current.row;
        ++row.workouts;
        current.total_time.add(time);
        switch (workout->m_type) {
            case model::WorkoutType::Run: add_distance(row.run_distance, distance); break;
            case model::WorkoutType::Bicycle: add_distance(row.bike_distance, distance); break;
            case model::WorkoutType::Swim: add_distance(row.swim_distance, distance); break;
            default:
                current.other_sports.insert(workout->m_type);
                current.other_sport_times[static_cast<std::size_t>(workout->m_type)].add(time);
                break;
        }
    }
    if (!workouts.empty()) rows.push_back(std::move(current).finish());
    return rows;
}

// Parts joined by ", ", written straight into one buffer: these lines are
// rebuilt for every block on every redraw.
class CommaList {
public:
    template <class... Args>
    void add(fmt::format_string<Args...> format, Args&&... args) {
        if (m_buffer.size() != 0) m_buffer.append(std::string_view(", "));
        fmt::format_to(fmt::appender(m_buffer), format, std::forward<Args>(args)...);
    }
    bool empty() const { return m_buffer.size() == 0; }
    std::string str() const { return fmt::to_string(m_buffer); }

private:
    fmt::memory_buffer m_buffer;
};

}  // namespace

std::string BlockSummaryRow::sport_distances() const {
    CommaList text;
    if (run_distance) text.add("Running: {} m", *run_distance);
    if (bike_distance) text.add("Biking: {} m", *bike_distance);
    if (swim_distance) text.add("Swimming: {} m", *swim_distance);
    // The map is keyed by the enumeration, so it walks in declaration order.
    for (const auto& [type, time] : other_sports)
        text.add("{}: {}", model::display_text(type), format_clock_text(time));
    return text.str();
}

std::vector<BlockSummaryRow> build_block_summaries(const model::Plan& plan) {
    return build_rows(plan, CountedWorkouts::All);
}

std::vector<BlockSummaryRow> build_completed_block_summaries(const model::Plan& plan) {
    return build_rows(plan, CountedWorkouts::Completed);
}

std::vector<BlockSummaryRow> build_not_completed_block_summaries(const model::Plan& plan) {
    return build_rows(plan, CountedWorkouts::NotCompleted);
}

void SportVolumes::add(const model::Workout& workout) {
    switch (workout.m_type) {
        case model::WorkoutType::Run: run = saturating_add(run, planned_distance(workout)); break;
        case model::WorkoutType::Bicycle: bike = saturating_add(bike, planned_distance(workout)); break;
        case model::WorkoutType::Swim: swim = saturating_add(swim, planned_distance(workout)); break;
        default: break;
    }
}

std::string format_sport_volumes(const SportVolumes& volumes) {
    CommaList text;
    if (volumes.run != 0) text.add("Run: {} m", volumes.run);
    if (volumes.bike != 0) text.add("Bike: {} m", volumes.bike);
    if (volumes.swim != 0) text.add("Swim: {} m", volumes.swim);
    if (text.empty()) return "No run, bike, or swim volume";
    return text.str();
}

std::string format_sport_volumes(std::span<const WorkoutEntry> workouts) {
    SportVolumes volumes;
    for (const WorkoutEntry& entry : workouts) volumes.add(*entry.workout);
    return format_sport_volumes(volumes);
}

std::string format_sport_volumes(const BlockGroups& blocks) {
    SportVolumes volumes;
    for (const auto& [block, entries] : blocks)
        for (const WorkoutEntry& entry : entries) volumes.add(*entry.workout);
    return format_sport_volumes(volumes);
}

}  // namespace calculators

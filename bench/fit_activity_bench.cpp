// Activity files are read whole whenever the link list opens, one per cached
// run, so the reader must be far faster than a general FIT decoder. The files
// are written by Garmin's FIT SDK Encoder (tools/encode_fit.mjs) when the
// benchmark starts, and the SDK's own full decode of each is timed beside
// ours (tools/time_fit_decode.mjs).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "fit_activity/activity_summary.h"
#include "fit_activity/selection_label.h"
#include "io/files.h"
#include "support/fit_sdk.h"
#include "support/temp_dir.h"

namespace {

// One recording of `seconds` records, a record per second, kept for the run.
const std::string& recording_path(std::int64_t seconds) {
    static support::TempDir folder;
    static std::map<std::int64_t, std::string> paths;
    auto [it, added] = paths.try_emplace(seconds, folder.file(std::to_string(seconds) + ".fit"));
    if (added) {
        const nlohmann::json run = {{"recordedRun",
                                     {{"start", 1052000000},
                                      {"seconds", seconds},
                                      {"lapSeconds", 1000},
                                      {"metresPerSecond", 2.9},
                                      {"heartRate", 150}}}};
        const auto written = support::encode_with_fit_sdk(it->second, {{"items", {run}}});
        if (!written) throw std::runtime_error(written.message());
    }
    return it->second;
}

// The SDK's fastest full decode, in seconds, once per file.
double sdk_decode_seconds(std::int64_t records) {
    static std::map<std::int64_t, double> seconds;
    if (auto found = seconds.find(records); found != seconds.end()) return found->second;
    const auto output = support::run_command(
        "node " + support::shell_quoted((support::tools_folder() / "time_fit_decode.mjs").string()) + " " +
        support::shell_quoted(recording_path(records)));
    if (output.status != 0) throw std::runtime_error("the FIT SDK could not decode the benchmark file");
    return seconds[records] = nlohmann::json::parse(output.text).at("seconds").get<double>();
}

void BM_FitSdkFullDecode(benchmark::State& state) {
    const double seconds = sdk_decode_seconds(state.range(0));
    for (auto _ : state) state.SetIterationTime(seconds);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(recording_path(state.range(0)))));
}
BENCHMARK(BM_FitSdkFullDecode)
    ->Arg(100'000)
    ->Arg(500'000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_ParseActivity(benchmark::State& state) {
    const auto bytes = io::read_file(recording_path(state.range(0)), io::FileKind::FitActivity);
    if (!bytes) throw std::runtime_error(bytes.message());
    for (auto _ : state) {
        auto summary = fit_activity::parse_activity("run.fit", *bytes);
        if (!summary) state.SkipWithError(summary.message().c_str());
        benchmark::DoNotOptimize(summary);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes->size()));
    state.counters["times_faster_than_sdk"] =
        benchmark::Counter(sdk_decode_seconds(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ParseActivity)->Arg(100'000)->Arg(500'000)->Unit(benchmark::kMillisecond);

// The day a run started on in UTC; the dialogs use the local day, which
// costs the same.
std::optional<util::Date> utc_day(const fit_activity::FitActivitySummary& summary) {
    if (!summary.start_time) return std::nullopt;
    return util::Date{std::chrono::floor<std::chrono::days>(*summary.start_time)};
}

// What opening the link list costs: every cached one-hour run read from
// disk, summarised and labelled.
void BM_LinkListOf500CachedRuns(benchmark::State& state) {
    support::TempDir cache;
    const auto one_hour = io::read_file(recording_path(3600), io::FileKind::FitActivity);
    if (!one_hour) throw std::runtime_error(one_hour.message());
    for (int i = 0; i < 500; ++i) support::write_text(cache.file(std::to_string(20000000000 + i) + ".fit"), *one_hour);
    for (auto _ : state) {
        std::vector<std::string> labels;
        for (const auto& entry : std::filesystem::directory_iterator(cache.path())) {
            const auto bytes = io::read_file(entry.path().string(), io::FileKind::FitActivity);
            if (!bytes) continue;
            const auto summary = fit_activity::parse_activity(entry.path().filename().string(), *bytes);
            if (summary)
                labels.push_back(fit_activity::fit_selection_label(labels.size(), *summary, utc_day(*summary)));
        }
        if (labels.size() != 500) state.SkipWithError("not every cached run was read");
        benchmark::DoNotOptimize(labels);
    }
}
BENCHMARK(BM_LinkListOf500CachedRuns)->Unit(benchmark::kMillisecond);

}  // namespace

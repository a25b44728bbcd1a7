// Syncs again and again against a service that answers storms of 429 and
// 503, sends its bodies slowly, cuts some short and sends some that are no
// activity, with a stop request at a random moment of each run. Every run
// must end within moments of its stop, and memory must stay bounded; the
// sanitizer build finds leaks when the program exits.
//
// PACEWRIGHT_GARMIN_SOAK_SECONDS sets how long it runs: 15 seconds by
// default, 600 for the long soak.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "garmin/sync.h"
#include "garmin_test_support.h"
#include "support/temp_dir.h"

namespace {

using garmin_test::reply;
using support::FakeGarminServer;
using support::Reply;
using namespace std::chrono_literals;

std::chrono::seconds soak_length() {
    const char* text = std::getenv("PACEWRIGHT_GARMIN_SOAK_SECONDS");
    return std::chrono::seconds(text != nullptr ? std::strtol(text, nullptr, 10) : 15);
}

long peak_rss_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Draws the service's moods; the server answers on several threads.
class Dice {
public:
    int percent() { return roll(0, 99); }
    int roll(int low, int high) {
        std::lock_guard lock(m_mutex);
        return std::uniform_int_distribution<int>(low, high)(m_engine);
    }

private:
    std::mutex m_mutex;
    std::mt19937 m_engine{std::random_device{}()};
};

// A storm answer, or nothing when this request gets through.
std::optional<Reply> storm(Dice& dice) {
    const int roll = dice.percent();
    if (roll < 20) return reply(429, "slow down", {{"Retry-After", std::to_string(dice.roll(0, 1))}});
    if (roll < 25) return reply(503);  // no Retry-After: waits of 2 s and more that the stop cuts short
    return std::nullopt;
}

Reply slowly(Reply answer, Dice& dice) {
    answer.kind = Reply::Body::Slow;
    answer.pause = std::chrono::milliseconds(dice.roll(1, 30));
    return answer;
}

FakeGarminServer::Script stormy_service(Dice& dice) {
    FakeGarminServer::Script script;
    script.token = [&dice](const support::Received&) { return storm(dice).value_or(reply(200, "soak-token")); };
    script.list = [&dice](const support::Received&, std::uint64_t start) {
        if (auto answer = storm(dice)) return *answer;
        // Now and then a page with more entries than asked for.
        const int entries = dice.percent() < 5 ? 100 : start == 0 ? dice.roll(0, 40) : dice.roll(0, 20);
        std::vector<support::ListedActivity> page;
        for (int i = 0; i < entries; ++i)
            page.push_back({static_cast<std::uint64_t>(dice.roll(1, 80)), i % 7 == 0 ? "cycling" : "running"});
        const Reply answer = reply(200, support::activity_list_json(page));
        return dice.percent() < 30 ? slowly(answer, dice) : answer;
    };
    script.download = [&dice](const support::Received&, std::uint64_t id) {
        if (auto answer = storm(dice)) return *answer;
        const std::string file = support::activity_fit_file(static_cast<std::uint32_t>(id));
        const int roll = dice.percent();
        if (roll < 10) return Reply{200, file, {}, Reply::Body::Truncated, 0};
        if (roll < 20) return reply(200, support::fake_fit_file("no activity"));
        if (roll < 30) return reply(200, support::zip_archive({{"a.fit", file}}));
        return slowly(reply(200, file), dice);
    };
    return script;
}

TEST(GarminSoak, stormsSlowBodiesAndStopsNeitherHangNorLetMemoryGrow) {
    Dice dice;
    FakeGarminServer server(stormy_service(dice));
    support::TempDir folder;
    const std::string cache = folder.file("cache");
    garmin::SyncContext context;
    context.environment = [&server](const std::string& name) -> std::optional<std::string> {
        if (name == "GARMIN_PERSONAL_API_KEY") return "soak-key";
        if (name == "PACEWRIGHT_GARMIN_API_BASE") return server.base();
        if (name == "PACEWRIGHT_GARMIN_CA_FILE") return server.authority_file();
        return std::nullopt;
    };
    context.dotenv_path = folder.file(".env");

    const auto length = soak_length();
    const auto started = std::chrono::steady_clock::now();
    int runs = 0, stopped = 0, finished = 0;
    std::chrono::milliseconds slowest_stop{0};
    long warm_rss = 0;
    while (std::chrono::steady_clock::now() - started < length) {
        std::stop_source stop;
        context.stop = stop.get_token();
        const auto stop_after = std::chrono::milliseconds(dice.roll(0, 4000));
        std::chrono::steady_clock::time_point stop_time{};
        std::thread stopper([&] {
            std::mutex mutex;
            std::condition_variable_any woken;
            std::unique_lock lock(mutex);
            // Ends early once the run is over and the source is told so.
            woken.wait_for(lock, stop.get_token(), stop_after, [] { return false; });
            if (stop.stop_requested()) return;
            stop_time = std::chrono::steady_clock::now();
            stop.request_stop();
        });
        const auto result = garmin::sync_run_activities(cache, context);
        const auto ended = std::chrono::steady_clock::now();
        stop.request_stop();
        stopper.join();
        ++runs;
        if (stop_time == std::chrono::steady_clock::time_point{} || stop_time > ended) {
            ++finished;
        } else {
            ++stopped;
            // A run that was on its last step may still have finished.
            if (!result) {
                EXPECT_EQ(result.message(), "The download was cancelled.");
            }
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(ended - stop_time);
            slowest_stop = std::max(slowest_stop, took);
            EXPECT_LT(took, 3s) << "run " << runs;
        }
        if (warm_rss == 0 && std::chrono::steady_clock::now() - started > length / 4) warm_rss = peak_rss_kib();
    }
    const long peak_rss = peak_rss_kib();
    std::printf(
        "soak: %d runs in %llds, %d stopped, %d ended by themselves, slowest stop %lld ms, peak RSS %ld MiB "
        "(%ld MiB after a quarter)\n",
        runs, static_cast<long long>(length.count()), stopped, finished, static_cast<long long>(slowest_stop.count()),
        peak_rss / 1024, warm_rss / 1024);
    EXPECT_GT(stopped, 0);
    // The sanitizer build's own shadow memory and quarantine take most of this.
    EXPECT_LT(peak_rss / 1024, 768);
}

}  // namespace

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "model/plan.h"

namespace testing_app {

// A platform whose dialogs answer from scripted queues and whose clock is
// fixed, so every message runs without a display.
struct FakePlatform {
    std::vector<std::optional<std::string>> open_answers;
    std::vector<std::optional<std::string>> save_answers;
    std::vector<std::string> suggested_names;
    std::optional<std::string> desktop;
    // The computer's time zone: this far ahead of UTC all year.
    std::chrono::seconds utc_offset{0};

    app::Platform make() {
        app::Platform platform = app::Platform::without_dialogs();
        platform.choose_file_to_open = [this](const app::FileFilter&) { return next(open_answers); };
        platform.choose_file_to_save = [this](const app::FileFilter&, const std::string& suggested) {
            suggested_names.push_back(suggested);
            return next(save_answers);
        };
        platform.local_time = [] {
            std::tm time{};
            time.tm_year = 2025 - 1900;
            time.tm_mon = 2;
            time.tm_mday = 4;
            time.tm_hour = 18;
            time.tm_min = 5;
            time.tm_sec = 9;
            return time;
        };
        platform.environment = [this](const std::string&) { return desktop; };
        platform.utc_offset = [this](std::chrono::sys_seconds) { return utc_offset; };
        return platform;
    }

private:
    static std::optional<std::string> next(std::vector<std::optional<std::string>>& answers) {
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
};

inline model::Plan small_plan(const std::string& name = "Spring") {
    model::Plan plan;
    plan.m_name = name;
    plan.m_start = util::make_date(2025, 1, 6);
    plan.m_end = util::make_date(2025, 4, 27);
    model::Workout workout;
    workout.m_notes = "easy";
    plan.m_workouts.emplace_back(workout);
    return plan;
}

// Runs the task's background jobs here and now, as the toolkit's pool would,
// and hands their results to the app.
inline void run_jobs(app::App& app, const app::Task& task) {
    for (const auto* run : task.all<app::effect::RunJob>())
        app.update(run->job(app::JobContext{{}, [&app](app::Message m) { app.update(m); }}));
}

// An app as after start-up, with its main window open (id 1).
inline app::App started_app(app::Platform platform) {
    app::App app =
        app::App::boot(app::Args{.plan = {}, .user = {}, .settings = "/nonexistent/settings.json", .model = {}},
                       std::move(platform), app::FileLocations{})
            .app;
    app.update(msg::WindowOpened{app::WindowKind::Main, *app.windows.main});
    return app;
}

}  // namespace testing_app

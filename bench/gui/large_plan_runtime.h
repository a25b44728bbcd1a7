#pragma once

#include <cstdlib>
#include <memory>

#include <QApplication>

#include "app/app.h"
#include "gui/runtime/runtime.h"
#include "io/plan_file.h"
#include "offscreen_qt.h"
#include "support/plan_generator.h"
#include "support/temp_dir.h"

namespace bench_gui {

// The program as main starts it, with the generated 2,000-workout plan open,
// an empty folder of downloaded activities and no settings file.
inline std::unique_ptr<gui::Runtime> runtime_on_large_plan() {
    start_offscreen_qt();
    static support::TempDir dir;
    const std::string path = dir.file("plan.json");
    if (!io::save_plan_to_json(path, support::make_large_plan(2000, 4))) std::abort();
    app::Args args;
    args.settings = "/nonexistent/settings.json";
    args.plan = path;
    app::FileLocations files;
    files.cached_workouts_folder = dir.file("no_cache");
    auto booted = app::App::boot(args, app::Platform::without_dialogs(), files);
    auto runtime = std::make_unique<gui::Runtime>(std::move(booted.app));
    runtime->start(std::move(booted.task));
    QApplication::processEvents();
    return runtime;
}

}  // namespace bench_gui

#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>

#include <QObject>
#include <QPointer>

#include "app/app.h"
#include "gui/runtime/desktop_theme.h"
#include "gui/runtime/dispatch.h"

namespace gui {

class TopLevelWindow;

// Runs the application on Qt's event loop: hands each message to
// App::update, carries out the task it returns, and draws every open window
// from the new state. Window close requests, closed windows, key presses and
// the desktop's colour preference come in as messages.
class Runtime final : public QObject {
public:
    explicit Runtime(app::App app);
    ~Runtime() override;

    // Carries out the start-up task: opens the main window, asks for the
    // desktop's preference and starts watching it.
    void start(const app::Task& boot_task);

    // Queues a message; it is handled once the current event is done.
    // Messages queued together are handled together and the windows drawn
    // once after the last, so a field never shows a state older than what
    // the user has typed since.
    void dispatch(app::Message message);
    // Handles a message at once. Only for callers outside any render, such
    // as tests and benchmarks.
    void handle(const app::Message& message);

    const app::App& app() const { return m_app; }
    TopLevelWindow* window(app::WindowId id) const;
    Dispatch dispatcher();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drain();
    void update(const app::Message& message);
    void execute(const app::Task& task);
    void execute(const app::Effect& effect);
    void start_job(const app::effect::RunJob& run);
    // Asks every running job to give up; each still reports back.
    void stop_jobs();
    void open_window(const app::effect::OpenWindow& open);
    void close_window(app::WindowId id);
    void exit();
    void render_all();
    void apply_theme();
    TopLevelWindow* window_of(QObject* object) const;

    app::App m_app;
    std::map<app::WindowId, QPointer<TopLevelWindow>> m_windows;
    std::optional<app::ThemeMode> m_applied_theme;
    DesktopTheme m_desktop_theme;
    std::deque<app::Message> m_queue;
    bool m_drain_scheduled = false;
    bool m_exiting = false;
    struct RunningJob {
        app::JobId id = 0;
        std::stop_source stop;
    };
    // Keyed by the runtime's own count, as several jobs may share an id.
    std::map<std::uint64_t, RunningJob> m_jobs;
    std::uint64_t m_next_job_key = 1;
};

}  // namespace gui

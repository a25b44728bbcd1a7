#include "gui/runtime/runtime.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "gui/kit/app_style.h"
#include "gui/runtime/focus_order.h"
#include "gui/runtime/shortcuts.h"
#include "gui/kit/theme.h"
#include "gui/runtime/top_level_window.h"
#include "util/logging.h"

namespace gui {
namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// How long quitting waits for background jobs to honour their stop request.
constexpr int kQuitWaitForJobs = 1000;  // ms

// A job stuck in a system call must not keep a quitting program alive. The
// process ends here, with the job and everything it still refers to: every
// file the user owns is replaced atomically, so no file is left half
// written, and the log is flushed so that its last lines are not lost.
[[noreturn]] void abandon_jobs_and_end() {
    util::logger("pacewright::gui").warn("Quitting without waiting longer for a background job");
    spdlog::apply_all([](const std::shared_ptr<spdlog::logger>& logger) { logger->flush(); });
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace

Runtime::Runtime(app::App app)
    : m_app(std::move(app)),
      m_desktop_theme([this](std::optional<app::ThemeMode> mode) { dispatch(msg::SystemThemeChanged{mode}); }) {
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
    apply_theme();
}

Runtime::~Runtime() {
    qApp->removeEventFilter(this);
    // Jobs report back through this object; let them finish first, which a
    // stop request makes quick.
    stop_jobs();
    if (!QThreadPool::globalInstance()->waitForDone(kQuitWaitForJobs)) abandon_jobs_and_end();
    for (auto& [id, window] : m_windows) delete window.data();
}

void Runtime::start(const app::Task& boot_task) {
    execute(boot_task);
    // Watching the desktop's colour preference asks the session bus and
    // waits for its answers; the first window shows before that, and no
    // change can be reported before the event loop runs anyway.
    m_desktop_theme.watch();
    render_all();
}

Dispatch Runtime::dispatcher() {
    return [this](app::Message message) { dispatch(std::move(message)); };
}

void Runtime::dispatch(app::Message message) {
    m_queue.push_back(std::move(message));
    if (m_drain_scheduled) return;
    m_drain_scheduled = true;
    QMetaObject::invokeMethod(
        this, [this] { drain(); }, Qt::QueuedConnection);
}

void Runtime::drain() {
    m_drain_scheduled = false;
    while (!m_queue.empty() && !m_exiting) {
        const app::Message message = std::move(m_queue.front());
        m_queue.pop_front();
        update(message);
    }
    if (!m_exiting) render_all();
}

void Runtime::handle(const app::Message& message) {
    update(message);
    if (!m_exiting) render_all();
}

void Runtime::update(const app::Message& message) {
    if (m_exiting) return;
    execute(m_app.update(message));
}

TopLevelWindow* Runtime::window(app::WindowId id) const {
    const auto found = m_windows.find(id);
    return found == m_windows.end() ? nullptr : found->second.data();
}

void Runtime::execute(const app::Task& task) {
    for (const app::Effect& effect : task.effects) {
        if (m_exiting) return;
        execute(effect);
    }
}

void Runtime::execute(const app::Effect& effect) {
    std::visit(Overloaded{
                   [this](const app::effect::Exit&) { exit(); },
                   [this](const app::effect::OpenWindow& open) { open_window(open); },
                   [this](const app::effect::CloseWindow& close) { close_window(close.window); },
                   [this](const app::effect::FocusWindow& focus) {
                       if (TopLevelWindow* w = window(focus.window)) {
                           w->raise();
                           w->activateWindow();
                       }
                   },
                   [](const app::effect::FocusNextWidget&) { move_focus(true); },
                   [](const app::effect::FocusPreviousWidget&) { move_focus(false); },
                   [this](const app::effect::SendLater& later) {
                       QTimer::singleShot(later.delay, this, [this, message = later.message] { dispatch(message); });
                   },
                   [this](const app::effect::RunJob& run) { start_job(run); },
                   [this](const app::effect::CancelJob& cancel) {
                       for (auto& [key, job] : m_jobs)
                           if (job.id == cancel.id) job.stop.request_stop();
                   },
                   [this](const app::effect::QueryDesktopTheme&) { m_desktop_theme.query(); },
               },
               effect);
}

void Runtime::start_job(const app::effect::RunJob& run) {
    const std::uint64_t key = m_next_job_key++;
    std::stop_source stop;
    m_jobs.emplace(key, RunningJob{run.id, stop});
    QThreadPool::globalInstance()->start([this, key, job = run.job, token = stop.get_token()] {
        const app::JobContext context{token, [this](app::Message message) {
                                          QMetaObject::invokeMethod(
                                              this, [this, message = std::move(message)] { dispatch(message); },
                                              Qt::QueuedConnection);
                                      }};
        app::Message result = job(context);
        QMetaObject::invokeMethod(
            this,
            [this, key, result = std::move(result)] {
                m_jobs.erase(key);
                dispatch(result);
            },
            Qt::QueuedConnection);
    });
}

void Runtime::stop_jobs() {
    for (auto& [key, job] : m_jobs) job.stop.request_stop();
}

void Runtime::open_window(const app::effect::OpenWindow& open) {
    auto* window = new TopLevelWindow(open.window, open.kind, dispatcher());
    m_windows[open.window] = window;
    window->render(m_app);
    window->show();
    dispatch(msg::WindowOpened{open.kind, open.window});
}

void Runtime::close_window(app::WindowId id) {
    const auto found = m_windows.find(id);
    if (found == m_windows.end()) return;
    QPointer<TopLevelWindow> window = found->second;
    m_windows.erase(found);
    if (window) {
        window->allow_close();
        window->close();
        window->deleteLater();
    }
    dispatch(msg::WindowClosed{id});
}

void Runtime::exit() {
    m_exiting = true;
    stop_jobs();
    for (auto& [id, window] : m_windows) {
        if (!window) continue;
        window->allow_close();
        window->close();
        window->deleteLater();
    }
    m_windows.clear();
    QCoreApplication::exit(0);
}

void Runtime::render_all() {
    apply_theme();
    for (auto& [id, window] : m_windows)
        if (window) window->render(m_app);
}

// One palette and one style for the whole application, so every window,
// dialog and pop-up changes together.
void Runtime::apply_theme() {
    const app::ThemeMode mode = m_app.windows.theme;
    if (m_applied_theme == mode) return;
    m_applied_theme = mode;
    QApplication::setPalette(qt_palette(mode));
    app_style().set_theme(mode);
}

TopLevelWindow* Runtime::window_of(QObject* object) const {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    QWidget* top = widget->window();
    for (const auto& [id, window] : m_windows)
        if (window == top) return window;
    return nullptr;
}

// Shortcuts with Ctrl, and Tab, are the program's before any widget sees
// them: Ctrl+Z in the plan name field undoes the plan, not just the field.
// Enter, Escape and F1 go to the focused widget first and count as shortcuts
// only when it leaves them (TopLevelWindow::keyPressEvent).
bool Runtime::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool program_first =
        key->modifiers().testFlag(Qt::ControlModifier) || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!program_first) return false;
    TopLevelWindow* window = window_of(watched);
    if (!window) return false;
    const auto action = recognise_shortcut(key_press_of(*key));
    if (!action) return false;
    dispatch(msg::KeyboardShortcut{window->id(), *action});
    return true;
}

}  // namespace gui

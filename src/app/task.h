#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <utility>
#include <variant>
#include <vector>

#include "app/message.h"
#include "app/windows/window.h"

namespace app {

using JobId = std::uint64_t;

// What a background job gets from the runtime besides its own inputs.
struct JobContext {
    // Asked to stop when the job is cancelled or the program quits; a job
    // that waits or transfers should give up within moments.
    std::stop_token stop;
    // Delivers a message before the job's result, such as its progress.
    std::function<void(Message)> report;
};

// Side effects as values: the dispatcher returns them, the toolkit's runtime
// carries them out, and tests read them.
namespace effect {

// Close every window and end the program.
struct Exit {};
struct OpenWindow {
    WindowId window = 0;
    WindowKind kind = WindowKind::Main;
};
struct CloseWindow {
    WindowId window = 0;
};
struct FocusWindow {
    WindowId window = 0;
};
// Move the keyboard focus to the next or previous focusable widget of the
// window that has the focus.
struct FocusNextWidget {};
struct FocusPreviousWidget {};
// Deliver a message once the delay has passed.
struct SendLater {
    std::chrono::milliseconds delay{0};
    Message message;
};
// Run work off the GUI thread; its result comes back as a message. The job
// must not touch the application state: it gets everything it needs by value.
struct RunJob {
    std::function<Message(const JobContext&)> job;
    // Names the job for CancelJob; 0 for a job that is never cancelled alone.
    JobId id = 0;
};
// Ask a running job to stop; it still reports its result.
struct CancelJob {
    JobId id = 0;
};
// Ask the desktop once for its light or dark preference; the answer comes
// back as SystemThemeChanged.
struct QueryDesktopTheme {};

}  // namespace effect

using Effect = std::variant<effect::Exit, effect::OpenWindow, effect::CloseWindow, effect::FocusWindow,
                            effect::FocusNextWidget, effect::FocusPreviousWidget, effect::SendLater, effect::RunJob,
                            effect::CancelJob, effect::QueryDesktopTheme>;

// What one message asks of the toolkit: any number of effects, run in order.
struct Task {
    std::vector<Effect> effects;

    Task() = default;
    template <class E>
    requires std::is_constructible_v<Effect, E> Task(E single) { effects.emplace_back(std::move(single)); }

    bool empty() const { return effects.empty(); }

    Task& then(Task next) {
        for (auto& e : next.effects) effects.push_back(std::move(e));
        return *this;
    }

    // The effects of one kind, for the runtime's dispatch and for tests.
    template <class E>
    std::vector<const E*> all() const {
        std::vector<const E*> found;
        for (const auto& e : effects)
            if (const auto* match = std::get_if<E>(&e)) found.push_back(match);
        return found;
    }
};

}  // namespace app

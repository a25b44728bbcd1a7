#pragma once

#include <cstddef>
#include <type_traits>

#include "app/task.h"
#include "app/type_list.h"

namespace app {

// Declared here for the reducer every feature declares beside its state,
// `Task update(App&, MessageOf<Messages>)`, so that its header needs only
// this one.
class App;

// A reference to one message of a feature's list, so that a feature hands
// all its messages to one reducer without copying them. It lives no longer
// than the message it refers to.
template <class List>
class MessageOf;

template <class... Ms>
class MessageOf<TypeList<Ms...>> {
public:
    template <class M>
    requires contains<TypeList<Ms...>, M> MessageOf(const M& message) : m_message(&message), m_index(index_of<M>()) {}

    // Calls `reduce(message)` and returns its task, or no task when `reduce`
    // takes no message of this type: such a message is stored by the
    // feature's state itself (its FieldsOf list) or handled by a shared
    // reducer, and never comes here.
    template <class Reduce>
    Task reduce(Reduce reduce) const {
        using Call = Task (*)(Reduce&, const void*);
        static constexpr Call kCalls[] = {&call<Reduce, Ms>...};
        return kCalls[m_index](reduce, m_message);
    }

private:
    template <class M>
    static constexpr std::size_t index_of() {
        constexpr bool matches[] = {std::is_same_v<M, Ms>...};
        std::size_t i = 0;
        while (!matches[i]) ++i;
        return i;
    }

    template <class Reduce, class M>
    static Task call(Reduce& reduce, const void* message) {
        if constexpr (std::is_invocable_v<Reduce&, const M&>)
            return reduce(*static_cast<const M*>(message));
        else
            return {};
    }

    const void* m_message;
    std::size_t m_index;
};

// A feature's reducer: hands each message to the `on(App&, const M&)` for
// its type that the feature's file declares (as `static`, beside the
// reducer's definition, where this finds it). A message without one is
// stored by the state itself or taken by a shared reducer.
template <class List>
Task reduce_with_on(App& app, MessageOf<List> message) {
    return message.reduce([&app](const auto& m) -> decltype(on(app, m)) { return on(app, m); });
}

}  // namespace app

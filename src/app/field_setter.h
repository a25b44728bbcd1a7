#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "app/type_list.h"
#include "util/duration.h"

// Most messages of a form only store what was typed or chosen. Those are
// declared, not written: a feature lists, for each such message, the
// message's member that holds the value and the path of members from the
// feature's state to the field it sets (or to the setter of its own that it
// hands the value to), and one generic reducer does the rest.
namespace app {

// A path step that picks the message's `row` out of a list; a row past the
// end sets nothing.
struct AtRow {};

// The last path step of a number field with bounds: a value outside them
// sets the nearest bound.
template <auto Min, auto Max>
struct Clamped {};

template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;
template <class T>
inline constexpr bool is_clamp = false;
template <auto Min, auto Max>
inline constexpr bool is_clamp<Clamped<Min, Max>> = true;

template <class T>
struct MemberOf;
template <class Class, class Value>
struct MemberOf<Value Class::*> {
    using Owner = Class;
};

// Message `Source`'s class sets the field reached from the state by `Path`.
// A path that runs through an empty optional sets nothing.
template <auto Source, auto First, auto... Rest>
struct Field {
    using Message = typename MemberOf<decltype(Source)>::Owner;
    using State = typename MemberOf<decltype(First)>::Owner;

    static void apply(State& state, const Message& m) { set_along<Rest...>(state.*First, m, m.*Source); }

private:
    template <auto... Path, class Target, class Value>
    static void set_along(Target& target, const Message& m, const Value& value) {
        if constexpr (sizeof...(Path) == 0)
            assign(target, value);
        else
            set_step<Path...>(target, m, value);
    }

    template <auto Step, auto... Path, class Target, class Value>
    static void set_step(Target& target, const Message& m, const Value& value) {
        using StepType = std::remove_cvref_t<decltype(Step)>;
        if constexpr (is_clamp<StepType>) {
            static_assert(sizeof...(Path) == 0, "bounds end a path");
            set_step_clamped(target, value, Step);
        } else if constexpr (std::is_member_function_pointer_v<StepType>) {
            static_assert(sizeof...(Path) == 0, "a setter ends a path");
            (target.*Step)(value);
        } else if constexpr (is_optional<Target>) {
            if (target) set_step<Step, Path...>(*target, m, value);
        } else if constexpr (std::is_same_v<StepType, AtRow>) {
            if (m.row < target.size()) set_along<Path...>(target[m.row], m, value);
        } else {
            set_along<Path...>(target.*Step, m, value);
        }
    }

    template <class Target, class Value, auto Min, auto Max>
    static void set_step_clamped(Target& target, const Value& value, Clamped<Min, Max>) {
        target = std::clamp<Value>(value, Min, Max);
    }

    template <class Target, class Value>
    static void assign(Target& target, const Value& value) {
        target = value;
    }

    // An absent value (such as a desktop that states no preference) leaves
    // the field as it is.
    template <class Target>
    static void assign(Target& target, const std::optional<Target>& value) {
        if (value) target = *value;
    }

    // Whole seconds typed into a number field; anything past the duration
    // range stays at its end.
    static void assign(util::Duration& target, std::uint64_t seconds) {
        constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        target = util::Duration::from_seconds(static_cast<std::int64_t>(std::min(seconds, kMax)));
    }
};

// Message M puts the field `Member` of its state back to its default.
template <class M, auto Member>
struct Reset {
    using Message = M;
    using State = typename MemberOf<decltype(Member)>::Owner;

    static void apply(State& state, const M&) { state.*Member = {}; }
};

// The fields a state's messages set, as a TypeList of Field and Reset; each
// feature specialises it for its state.
template <class State>
struct FieldsOf {
    using type = TypeList<>;
};

template <class M, class List>
struct FieldFor {
    using type = void;
};
template <class M, class First, class... Rest>
struct FieldFor<M, TypeList<First, Rest...>>
    : std::conditional_t<std::is_same_v<typename First::Message, M>, std::type_identity<First>,
                         FieldFor<M, TypeList<Rest...>>> {};

template <class State, class M>
using FieldOf = typename FieldFor<M, typename FieldsOf<State>::type>::type;

template <class State, class M>
concept SetsAFieldOf = !std::is_void_v<FieldOf<State, M>>;

template <class State, class M>
requires SetsAFieldOf<State, M>
void update(State& state, const M& m) { FieldOf<State, M>::apply(state, m); }

}  // namespace app

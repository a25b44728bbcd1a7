#pragma once

#include <type_traits>

namespace app {

// A list of types known at compile time. Each feature lists its messages in
// one; the message sum is all of them joined.
template <class... Ts>
struct TypeList {};

template <class... Lists>
struct Concat;

template <>
struct Concat<> {
    using type = TypeList<>;
};

template <class... Ts>
struct Concat<TypeList<Ts...>> {
    using type = TypeList<Ts...>;
};

template <class... As, class... Bs, class... Rest>
struct Concat<TypeList<As...>, TypeList<Bs...>, Rest...> : Concat<TypeList<As..., Bs...>, Rest...> {};

template <class... Lists>
using ConcatT = typename Concat<Lists...>::type;

template <class List, class T>
inline constexpr bool contains = false;

template <class... Ts, class T>
inline constexpr bool contains<TypeList<Ts...>, T> = (std::is_same_v<Ts, T> || ...);

}  // namespace app

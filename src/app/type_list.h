#pragma once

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

}  // namespace app

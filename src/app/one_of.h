#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace app {

// A closed sum type: exactly one of Ts at a time, like std::variant. It
// exists because the message catalogue has over two hundred alternatives,
// and g++'s std::variant instantiates its copy, assignment and visit
// machinery in time and memory that grow with the square of that count
// (gigabytes per translation unit). Here every operation goes through one
// table of plain function pointers per operation, so the cost stays linear.
template <class... Ts>
class OneOf {
    static_assert(sizeof...(Ts) > 0);

    template <class T, class...>
    struct FirstOf {
        using type = T;
    };
    using First = typename FirstOf<Ts...>::type;

public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    template <class T>
    static constexpr std::size_t index_of() {
        constexpr bool matches[] = {std::is_same_v<T, Ts>...};
        for (std::size_t i = 0; i < sizeof...(Ts); ++i)
            if (matches[i]) return i;
        return npos;
    }

    template <class T>
    static constexpr bool is_alternative = index_of<std::remove_cvref_t<T>>() != npos;

    // The first alternative, default-constructed.
    OneOf() : m_index(0) { ::new (static_cast<void*>(m_storage)) First(); }

    template <class T>
    requires is_alternative<T> OneOf(T&& value) : m_index(index_of<std::remove_cvref_t<T>>()) {
        ::new (static_cast<void*>(m_storage)) std::remove_cvref_t<T>(std::forward<T>(value));
    }

    OneOf(const OneOf& other) : m_index(other.m_index) { kCopy[m_index](m_storage, other.m_storage); }
    OneOf(OneOf&& other) noexcept : m_index(other.m_index) { kMove[m_index](m_storage, other.m_storage); }

    OneOf& operator=(const OneOf& other) {
        if (this != &other) *this = OneOf(other);
        return *this;
    }
    OneOf& operator=(OneOf&& other) noexcept {
        if (this == &other) return *this;
        kDestroy[m_index](m_storage);
        m_index = other.m_index;
        kMove[m_index](m_storage, other.m_storage);
        return *this;
    }

    ~OneOf() { kDestroy[m_index](m_storage); }

    std::size_t index() const { return m_index; }

    template <class T>
    bool holds() const {
        static_assert(is_alternative<T>);
        return m_index == index_of<T>();
    }

    template <class T>
    const T* get_if() const {
        return holds<T>() ? std::launder(reinterpret_cast<const T*>(m_storage)) : nullptr;
    }

    template <class T>
    T* get_if() {
        return holds<T>() ? std::launder(reinterpret_cast<T*>(m_storage)) : nullptr;
    }

    // Calls `f` with the held alternative. Every call must return the same
    // type.
    template <class F>
    decltype(auto) visit(F&& f) const {
        using R = std::invoke_result_t<F&, const First&>;
        using Call = R (*)(F&, const void*);
        static constexpr Call table[] = {&call_one<R, F, Ts>...};
        return table[m_index](f, m_storage);
    }

private:
    template <class T>
    static void copy_one(void* to, const void* from) {
        ::new (to) T(*std::launder(static_cast<const T*>(from)));
    }
    template <class T>
    static void move_one(void* to, void* from) {
        ::new (to) T(std::move(*std::launder(static_cast<T*>(from))));
    }
    template <class T>
    static void destroy_one(void* at) {
        std::launder(static_cast<T*>(at))->~T();
    }
    template <class R, class F, class T>
    static R call_one(F& f, const void* at) {
        return f(*std::launder(static_cast<const T*>(at)));
    }

    static constexpr void (*kCopy[])(void*, const void*) = {&copy_one<Ts>...};
    static constexpr void (*kMove[])(void*, void*) = {&move_one<Ts>...};
    static constexpr void (*kDestroy[])(void*) = {&destroy_one<Ts>...};

    alignas(Ts...) unsigned char m_storage[std::max({sizeof(Ts)...})];
    std::size_t m_index;
};

template <class List>
struct OneOfListOf;

template <template <class...> class List, class... Ts>
struct OneOfListOf<List<Ts...>> {
    using type = OneOf<Ts...>;
};

// The sum of every type of a TypeList.
template <class List>
using OneOfList = typename OneOfListOf<List>::type;

}  // namespace app

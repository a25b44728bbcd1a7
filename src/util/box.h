#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace util {

// A value held behind a shared, immutable pointer. Copying a Box copies one
// pointer, so whole-plan snapshots for undo share every workout they did not
// change. Writing goes through edit(), which first makes the value private to
// this Box when anyone else still shares it.
template <class T>
class Box {
public:
    Box() : m_value(std::make_shared<T>()) {}
    Box(T value) : m_value(std::make_shared<T>(std::move(value))) {}

    const T& get() const { return *m_value; }
    const T& operator*() const { return *m_value; }
    const T* operator->() const { return m_value.get(); }

    T& edit() {
        if (m_value.use_count() > 1)
            m_value = std::make_shared<T>(*m_value);
        else
            // A copy read on another thread (an export) may just have let
            // go of the value: its reads must be over before this write.
            std::atomic_thread_fence(std::memory_order_acquire);
        return *m_value;
    }

    bool shares_with(const Box& other) const { return m_value == other.m_value; }

    // Written by hand: a defaulted comparison would compare addresses.
    friend bool operator==(const Box& a, const Box& b) { return a.m_value == b.m_value || *a.m_value == *b.m_value; }

private:
    std::shared_ptr<T> m_value;
};

}  // namespace util

#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "model/enum_info.h"

namespace calculators {

// A set of values of one of the model's enumerations, held as bits so that
// testing membership in a hot loop costs nothing.
template <class E>
class EnumSet {
    static_assert(model::EnumInfo<E>::entries.size() <= 32, "EnumSet holds at most 32 values");

public:
    EnumSet() = default;
    EnumSet(std::initializer_list<E> values) {
        for (E value : values) insert(value);
    }

    static EnumSet all() {
        EnumSet set;
        for (E value : model::all_values<E>()) set.insert(value);
        return set;
    }

    bool contains(E value) const { return (m_bits & bit(value)) != 0; }
    bool empty() const { return m_bits == 0; }
    void insert(E value) { m_bits |= bit(value); }
    void erase(E value) { m_bits &= ~bit(value); }
    void set(E value, bool present) { present ? insert(value) : erase(value); }

    bool operator==(const EnumSet&) const = default;

private:
    static std::uint32_t bit(E value) { return std::uint32_t{1} << static_cast<std::size_t>(value); }

    std::uint32_t m_bits = 0;
};

}  // namespace calculators

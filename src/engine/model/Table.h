// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

namespace wem {

// A fixed-capacity table indexed from 1, as the game's records are: an index stored in a
// record (a unit's order, an order's unit) is 1-based and 0 means none. Growing past the
// capacity is refused, never done.
template <class T, int Capacity> class Table {
public:
    static constexpr int capacity = Capacity;

    int count() const { return m_count; }
    bool empty() const { return m_count == 0; }
    bool full() const { return m_count >= Capacity; }

    T& operator[](int index) {
        assert(index >= 1 && index <= m_count);
        return m_items[static_cast<std::size_t>(index - 1)];
    }
    const T& operator[](int index) const {
        assert(index >= 1 && index <= m_count);
        return m_items[static_cast<std::size_t>(index - 1)];
    }

    // Appends a record; false (and nothing changes) when the table is full.
    bool append(const T& item) {
        if (full()) {
            return false;
        }
        m_items[static_cast<std::size_t>(m_count)] = item;
        ++m_count;
        return true;
    }

    // Removes record index; later records move down one place, keeping their order.
    void removeAt(int index) {
        assert(index >= 1 && index <= m_count);
        for (int i = index; i < m_count; ++i) {
            m_items[static_cast<std::size_t>(i - 1)] = m_items[static_cast<std::size_t>(i)];
        }
        m_items[static_cast<std::size_t>(m_count - 1)] = T{};
        --m_count;
    }

    // Sets the number of records in use; new records are default values. False when count
    // is outside 0..Capacity.
    bool resize(int count) {
        if (count < 0 || count > Capacity) {
            return false;
        }
        // Records leaving or entering use become default values. The bound on the array's
        // size keeps the optimiser from seeing an out-of-range index.
        const auto used = static_cast<std::size_t>(m_count);
        const auto wanted = static_cast<std::size_t>(count);
        for (std::size_t i = std::min(used, wanted);
             i < std::max(used, wanted) && i < m_items.size(); ++i) {
            m_items[i] = T{};
        }
        m_count = count;
        return true;
    }

    void clear() { resize(0); }

    T* begin() { return m_items.data(); }
    T* end() { return m_items.data() + m_count; }
    const T* begin() const { return m_items.data(); }
    const T* end() const { return m_items.data() + m_count; }

private:
    std::array<T, Capacity> m_items{};
    int m_count = 0;
};

} // namespace wem

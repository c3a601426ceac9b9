#pragma once

#include "core/memory/ArrayPOD.h"
#include "core/memory/SmallBlockPool.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>

// The older growable array: its element array lives on the heap, not in the pool, and elements move one by one, so
// it also holds records that are not plain bytes. Every reallocation is counted (CountNonPooledListAllocation, by the
// element type) so that a list growing in a hot path shows up; such a list should become a CArrayPOD.
template <class T>
class CList {
public:
    CList() = default;
    virtual ~CList() = default;
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    // The count becomes 0; the element array is kept for reuse.
    virtual void RemoveAll() { m_Count = 0; }

    // Answers the index of the new element.
    virtual uint32_t Add(const T& element)
    {
        if (m_Count == m_Capacity) {
            const uint32_t capacity = GetGrownCapacity(m_Capacity, m_Count + 1);
            std::unique_ptr<T[]> items(new T[capacity]);
            // The element may live in the old array: it is copied before the old elements move out.
            items[m_Count] = element;
            for (uint32_t i = 0; i < m_Count; ++i)
                items[i] = std::move(m_Items[i]);
            m_Items = std::move(items);
            m_Capacity = capacity;
            CountNonPooledListAllocation(typeid(T));
        } else {
            m_Items[m_Count] = element;
        }
        return m_Count++;
    }

    // Closes the gap; an index at or beyond the count does nothing.
    void RemoveAt(uint32_t index)
    {
        if (index >= m_Count)
            return;
        for (uint32_t i = index + 1; i < m_Count; ++i)
            m_Items[i - 1] = std::move(m_Items[i]);
        --m_Count;
        m_Items[m_Count] = T();
    }

    uint32_t GetCount() const { return m_Count; }
    uint32_t GetCapacity() const { return m_Capacity; }

    // Callers pass an index below the count; only debug builds check it.
    T& operator[](uint32_t index)
    {
        assert(index < m_Count);
        return m_Items[index];
    }
    const T& operator[](uint32_t index) const
    {
        assert(index < m_Count);
        return m_Items[index];
    }

private:
    std::unique_ptr<T[]> m_Items;
    uint32_t m_Count = 0;
    uint32_t m_Capacity = 0;
};

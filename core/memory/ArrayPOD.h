#pragma once

#include "core/math/Random.h"
#include "core/memory/SmallBlockPool.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

// The capacity a full array grows to so that `needed` elements fit: the larger of twice the capacity and `needed`,
// kept within 32 bits. Shared by both growable arrays, so they grow alike.
inline uint32_t GetGrownCapacity(uint32_t capacity, uint32_t needed)
{
    const uint64_t doubled = uint64_t{capacity} * 2;
    return static_cast<uint32_t>(std::min<uint64_t>(std::max<uint64_t>(doubled, needed), UINT32_MAX));
}

// The engine's growable array of plain elements (numbers, pointers, small records). Elements move bytewise, so only
// trivially copyable types are allowed; the element block comes from the small-block pool and is given back with the
// size it was taken with (capacity elements). Not copyable: Assign copies the elements of another array.
template <class T>
class CArrayPOD {
    static_assert(std::is_trivially_copyable_v<T>, "CArrayPOD moves its elements bytewise");

public:
    CArrayPOD() = default;
    ~CArrayPOD() { Free(); }
    CArrayPOD(const CArrayPOD&) = delete;
    CArrayPOD& operator=(const CArrayPOD&) = delete;
    CArrayPOD(CArrayPOD&& other) noexcept
        : m_Items(std::exchange(other.m_Items, nullptr)), m_Count(std::exchange(other.m_Count, 0)),
          m_Capacity(std::exchange(other.m_Capacity, 0))
    {
    }
    CArrayPOD& operator=(CArrayPOD&& other) noexcept
    {
        if (this != &other) {
            Free();
            m_Items = std::exchange(other.m_Items, nullptr);
            m_Count = std::exchange(other.m_Count, 0);
            m_Capacity = std::exchange(other.m_Capacity, 0);
        }
        return *this;
    }

    uint32_t GetCount() const { return m_Count; }
    uint32_t GetCapacity() const { return m_Capacity; }
    bool IsEmpty() const { return m_Count == 0; }
    T* GetData() { return m_Items; }
    const T* GetData() const { return m_Items; }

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
    T* begin() { return m_Items; }
    T* end() { return m_Items + m_Count; }
    const T* begin() const { return m_Items; }
    const T* end() const { return m_Items + m_Count; }

    void Reserve(uint32_t capacity)
    {
        if (m_Capacity >= capacity)
            return;
        T* const items = static_cast<T*>(GetSmallBlockPool().Alloc(BlockSize(capacity)));
        if (m_Count != 0)
            std::memcpy(static_cast<void*>(items), m_Items, sizeof(T) * m_Count);
        GetSmallBlockPool().Free(m_Items, BlockSize(m_Capacity));
        m_Items = items;
        m_Capacity = capacity;
    }

    // Answers the index of the new element.
    uint32_t Add(const T& element)
    {
        // The element may live inside this array: copy it before the block can move.
        const T copy = element;
        GrowFor(m_Count + 1);
        m_Items[m_Count] = copy;
        return m_Count++;
    }

    // Opens a slot at the index (clamped to the count) for the caller to fill and answers it.
    T* InsertAt(uint32_t index)
    {
        index = std::min(index, m_Count);
        GrowFor(m_Count + 1);
        std::memmove(static_cast<void*>(m_Items + index + 1), m_Items + index, sizeof(T) * (m_Count - index));
        ++m_Count;
        return m_Items + index;
    }

    // An index at or beyond the count does nothing.
    void RemoveAt(uint32_t index)
    {
        if (index >= m_Count)
            return;
        std::memmove(static_cast<void*>(m_Items + index), m_Items + index + 1, sizeof(T) * (m_Count - index - 1));
        --m_Count;
    }

    // Removes the element at the hint when it equals the value, else the first equal one. Answers the index
    // removed, or the count when the value is absent.
    uint32_t RemoveValue(const T& value, int32_t hint = -1)
    {
        const uint32_t index = IndexOfValue(value, hint);
        RemoveAt(index);
        return index;
    }

    bool Contains(const T& value) const { return IndexOfValue(value, -1) != m_Count; }
    bool IsAbsent(const T& value) const { return !Contains(value); }

    void Assign(const CArrayPOD& other)
    {
        if (this == &other)
            return;
        m_Count = 0;
        if (m_Capacity < other.m_Count)
            Reserve(GetGrownCapacity(m_Capacity, other.m_Count));
        if (other.m_Count != 0)
            std::memcpy(static_cast<void*>(m_Items), other.m_Items, sizeof(T) * other.m_Count);
        m_Count = other.m_Count;
    }

    // Exchanges every element with one drawn from the whole array. Not a uniform shuffle, but content replays the
    // orders this draw gives from a seed, so it stays as it is.
    void Shuffle(CRandom& generator)
    {
        for (uint32_t i = 0; i < m_Count; ++i)
            std::swap(m_Items[i], m_Items[generator.Next(m_Count)]);
    }

    // Empties the array and gives its block back to the pool.
    void Free()
    {
        GetSmallBlockPool().Free(m_Items, BlockSize(m_Capacity));
        m_Items = nullptr;
        m_Count = 0;
        m_Capacity = 0;
    }

    // Arrays of owned pointers. The slot leaves the array before its element is deleted, so an element whose
    // destructor takes itself out of the array finds nothing to remove and no other element goes with it.
    // An index at or beyond the count does nothing.
    void DeleteAt(uint32_t index)
        requires std::is_pointer_v<T>
    {
        if (index >= m_Count)
            return;
        const T element = m_Items[index];
        RemoveAt(index);
        DeleteElement(element);
    }

    // Deletes every element, last first.
    void DeleteAll()
        requires std::is_pointer_v<T>
    {
        while (m_Count != 0)
            DeleteAt(m_Count - 1);
    }

private:
    static std::size_t BlockSize(uint32_t capacity) { return sizeof(T) * capacity; }

    static void DeleteElement(T element)
        requires std::is_pointer_v<T>
    {
        using Element = std::remove_pointer_t<T>;
        static_assert(std::has_virtual_destructor_v<Element> || std::is_final_v<Element>,
                      "an owned element must be deleted as its own class");
        delete element;
    }

    void GrowFor(uint32_t needed)
    {
        if (needed > m_Capacity)
            Reserve(GetGrownCapacity(m_Capacity, needed));
    }

    uint32_t IndexOfValue(const T& value, int32_t hint) const
    {
        const uint32_t hinted = static_cast<uint32_t>(hint);
        if (hinted < m_Count && m_Items[hinted] == value)
            return hinted;
        for (uint32_t i = 0; i < m_Count; ++i)
            if (m_Items[i] == value)
                return i;
        return m_Count;
    }

    T* m_Items = nullptr;
    uint32_t m_Count = 0;
    uint32_t m_Capacity = 0;
};

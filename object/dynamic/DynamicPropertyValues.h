#pragma once

#include "core/memory/ArrayPOD.h"
#include "core/memory/SmallBlockPool.h"

#include <cstdint>

class CDynamicPropertyRegistry;
class CMessageBuffer;
class CObjectVisitor;
class CProperty;

// The dynamic values one object carries: a value block per dynamic property that was set on it, in the order they
// were added. A block holds one value of its property's kind and stands in for an object in the property's value
// operations. Owned by its object; made on the first value.
class CDynamicPropertyValues final : public CPooledClassBase {
public:
    CDynamicPropertyValues() = default;
    ~CDynamicPropertyValues();
    CDynamicPropertyValues(const CDynamicPropertyValues&) = delete;
    CDynamicPropertyValues& operator=(const CDynamicPropertyValues&) = delete;

    int32_t GetCount() const { return static_cast<int32_t>(m_Pairs.GetCount()); }
    const CProperty* GetProperty(int32_t index) const { return m_Pairs[static_cast<uint32_t>(index)].m_Property; }
    void* GetBlockAt(int32_t index) const { return m_Pairs[static_cast<uint32_t>(index)].m_Block; }

    // The property's block, or null.
    void* GetBlock(const CProperty* property) const;
    // A new constructed block, or null when the property has one already.
    void* Add(const CProperty* property);
    // Add, then the property's default in the new block.
    void* AddDefault(const CProperty* property);
    // The property's block, made and constructed when there is none.
    void* GetOrAdd(const CProperty* property);
    void Remove(const CProperty* property);
    void Clear();
    // Fresh blocks holding copies of the other's values; the old values go first.
    void CopyFrom(const CDynamicPropertyValues& other);
    // The same properties in the same order with equal values.
    bool IsEqual(const CDynamicPropertyValues& other) const;

    // The count, then per value whether it equals the reference's value at its index and, where not, whether the
    // property is the same (else its name) and the value against the reference's block.
    void WriteDelta(CMessageBuffer& buffer, const CDynamicPropertyValues* reference) const;
    // Reuses the pairs whose property is the same, replaces the others and drops those the sender no longer has.
    // New properties are found by name in the registry; a name it lacks marks the buffer failed.
    void ReadDelta(CMessageBuffer& buffer, const CDynamicPropertyRegistry& registry);
    void AfterRead(bool withHandle) const;
    void Preload() const;
    void Visit(CObjectVisitor& visitor) const;

private:
    struct SPair {
        const CProperty* m_Property;
        void* m_Block;
    };

    static void Release(const SPair& pair);
    // A constructed block of the property in place of the pair at the index, or appended at the end.
    void* Put(int32_t index, const CProperty* property);
    void RemoveAt(int32_t index);

    CArrayPOD<SPair> m_Pairs;
};

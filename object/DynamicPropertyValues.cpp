/*
 * Keeps pairs of a property and a value block, at most one pair per property, found by a linear
 * search on the property's address. The record owns the blocks but not the properties. Each block
 * is allocated, constructed, copied and released through its own property, so a property must
 * outlive the pairs that name it.
 */
#include "object/DynamicPropertyValues.h"

#include "object/Property.h"

CDynamicPropertyValues::~CDynamicPropertyValues()
{
    Clear();
}

void* CDynamicPropertyValues::GetBlock(const CProperty* property) const
{
    for (const SPair& pair : m_Pairs)
        if (pair.m_Property == property)
            return pair.m_Block;
    return nullptr;
}

// Null means the property already has a value, which is left untouched.
void* CDynamicPropertyValues::Add(const CProperty* property)
{
    if (GetBlock(property))
        return nullptr;
    void* const block = property->AllocValue(property->GetCreationArgumentA(), property->GetCreationArgumentB());
    property->Construct(block);
    m_Pairs.Add(SPair{property, block});
    return block;
}

// Reset runs only on a new block; an existing value keeps its contents and the caller gets null.
void* CDynamicPropertyValues::AddDefault(const CProperty* property)
{
    void* const block = Add(property);
    if (block)
        property->Reset(block);
    return block;
}

void* CDynamicPropertyValues::GetOrAdd(const CProperty* property)
{
    if (void* const block = GetBlock(property))
        return block;
    // A block made here is constructed but not Reset, unlike one from AddDefault.
    return Add(property);
}

void CDynamicPropertyValues::Release(const SPair& pair)
{
    // Undoes Add in reverse: the value is destroyed while its memory still exists, then the block
    // is freed.
    pair.m_Property->Destroy(pair.m_Block);
    pair.m_Property->FreeValue(pair.m_Block);
}

void CDynamicPropertyValues::Remove(const CProperty* property)
{
    for (uint32_t i = 0; i < m_Pairs.GetCount(); ++i) {
        if (m_Pairs[i].m_Property != property)
            continue;
        // The pair leaves the record first, so a value whose release reaches this record finds it consistent.
        const SPair pair = m_Pairs[i];
        m_Pairs.RemoveAt(i);
        Release(pair);
        return;
    }
}

void CDynamicPropertyValues::Clear()
{
    // Reads the count afresh on each pass, since releasing a value may reach this record. Three
    // pairs go in the order 2, 1, 0.
    while (!m_Pairs.IsEmpty()) {
        const SPair pair = m_Pairs[m_Pairs.GetCount() - 1];
        m_Pairs.RemoveAt(m_Pairs.GetCount() - 1);
        Release(pair);
    }
    m_Pairs.Free();
}

void CDynamicPropertyValues::CopyFrom(const CDynamicPropertyValues& other)
{
    // Without this test, copying a record onto itself would clear the source before reading it.
    if (&other == this)
        return;
    Clear();
    for (const SPair& pair : other.m_Pairs) {
        void* const block = Add(pair.m_Property);
        pair.m_Property->Copy(block, pair.m_Block, *pair.m_Property);
    }
}

bool CDynamicPropertyValues::IsEqual(const CDynamicPropertyValues& other) const
{
    if (m_Pairs.GetCount() != other.m_Pairs.GetCount())
        return false;
    // Pairs are compared by position, so the same values added as A, B and as B, A count as
    // different.
    for (uint32_t i = 0; i < m_Pairs.GetCount(); ++i) {
        const SPair& mine = m_Pairs[i];
        const SPair& theirs = other.m_Pairs[i];
        if (mine.m_Property != theirs.m_Property ||
            !mine.m_Property->Compare(mine.m_Block, theirs.m_Block, *theirs.m_Property))
            return false;
    }
    return true;
}

void CDynamicPropertyValues::AfterRead(bool withHandle) const
{
    for (const SPair& pair : m_Pairs)
        pair.m_Property->AfterRead(pair.m_Block, withHandle);
}

void CDynamicPropertyValues::Preload() const
{
    for (const SPair& pair : m_Pairs)
        pair.m_Property->Preload(pair.m_Block);
}

void CDynamicPropertyValues::Visit(CObjectVisitor& visitor) const
{
    for (const SPair& pair : m_Pairs)
        pair.m_Property->Visit(pair.m_Block, visitor);
}

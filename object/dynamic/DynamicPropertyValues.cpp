/*
 * Stores an object's dynamic values as pairs of a property and a block, and leaves all work on a
 * block's contents to the property. Add refuses a second pair for a property, because GetBlock
 * returns the first match and would never reach another. WriteDelta and ReadDelta are the two
 * halves of one format, so a change to the bits of one needs the same change in the other. Both
 * match values by index, which makes the order of the pairs part of the data.
 */
#include "object/dynamic/DynamicPropertyValues.h"

#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/Property.h"
#include "object/streams/MessageBuffer.h"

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

void* CDynamicPropertyValues::Add(const CProperty* property)
{
    // Null here means "already present", not a failure; GetOrAdd is the call that returns the
    // existing block.
    if (GetBlock(property))
        return nullptr;
    void* const block = property->AllocValue(property->GetCreationArgumentA(), property->GetCreationArgumentB());
    property->Construct(block);
    m_Pairs.Add(SPair{property, block});
    return block;
}

void* CDynamicPropertyValues::AddDefault(const CProperty* property)
{
    // A value that is already set stays as it is: Add returns null for it and the reset is
    // skipped.
    void* const block = Add(property);
    if (block)
        property->Reset(block);
    return block;
}

void* CDynamicPropertyValues::GetOrAdd(const CProperty* property)
{
    if (void* const block = GetBlock(property))
        return block;
    return Add(property);
}

void CDynamicPropertyValues::Release(const SPair& pair)
{
    // Undoes Construct and then AllocValue, in that order. Callers take the pair out of the array
    // first, so no pair is left pointing to a freed block.
    pair.m_Property->Destroy(pair.m_Block);
    pair.m_Property->FreeValue(pair.m_Block);
}

void* CDynamicPropertyValues::Put(int32_t index, const CProperty* property)
{
    void* const block = property->AllocValue(property->GetCreationArgumentA(), property->GetCreationArgumentB());
    property->Construct(block);
    // ReadDelta fills indices upwards from 0, so an index not below the count is the next free one
    // and appending puts the pair exactly there.
    if (index >= GetCount()) {
        m_Pairs.Add(SPair{property, block});
        return block;
    }
    // The old pair is copied out and released last, when the array already holds the new one.
    const SPair old = m_Pairs[static_cast<uint32_t>(index)];
    m_Pairs[static_cast<uint32_t>(index)] = SPair{property, block};
    Release(old);
    return block;
}

void CDynamicPropertyValues::WriteDelta(CMessageBuffer& buffer, const CDynamicPropertyValues* reference) const
{
    buffer.WriteInt(GetCount());
    for (int32_t i = 0; i < GetCount(); ++i) {
        const CProperty* const property = GetProperty(i);
        void* const block = GetBlockAt(i);
        // Matching by index means a removal shifts what follows: against a reference of A, B, C, a
        // record of B, C finds A at index 0 and B at index 1, so both values are sent by name.
        const bool sameProperty = reference && i < reference->GetCount() && reference->GetProperty(i) == property;
        void* const referenceBlock = sameProperty ? reference->GetBlockAt(i) : nullptr;
        const bool same = sameProperty && property->Compare(block, referenceBlock, *property);
        buffer.WriteBit(same);
        if (same)
            continue;
        // With a reference of A=1, B=2 and values A=1, B=3, index 0 is the single bit 1, and index
        // 1 is the bits 0 and 1 followed by B's delta against 2. Had C stood at index 1, the bits
        // would be 0 and 0, then C's name and its value against no reference.
        buffer.WriteBit(sameProperty);
        if (!sameProperty)
            buffer.WriteCString(property->GetName());
        property->WriteDelta(block, buffer, referenceBlock);
    }
}

void CDynamicPropertyValues::ReadDelta(CMessageBuffer& buffer, const CDynamicPropertyRegistry& registry)
{
    int32_t count = 0;
    // Each value costs the sender a bit at least.
    if (!buffer.ReadInt(count) || count < 0 || count > buffer.GetBitsLeft()) {
        buffer.SetFailed();
        return;
    }
    for (int32_t i = 0; i < count && !buffer.HasFailed(); ++i) {
        const bool same = buffer.ReadBit();
        // The second bit exists only when the first is 0; the short circuit leaves it unread
        // otherwise, as the writer skips it.
        const bool sameProperty = same || buffer.ReadBit();
        // The sender compared against a value this side does not hold.
        if (sameProperty && i >= GetCount()) {
            buffer.SetFailed();
            return;
        }
        if (same)
            continue;
        const CProperty* property = sameProperty ? GetProperty(i) : nullptr;
        void* block = sameProperty ? GetBlockAt(i) : nullptr;
        // With pairs A, B here and B, A at the sender, index 0 becomes B while B still sits at
        // index 1, and the next turn replaces that one with A. Put therefore does not look for a
        // pair the property already has.
        if (!sameProperty) {
            property = registry.Find(buffer.ReadCString());
            if (!property) {
                buffer.SetFailed();
                return;
            }
            // Read against no reference, as the sender wrote it, so into a fresh block.
            block = Put(i, property);
        }
        // For an unchanged property the block still holds this side's earlier value, and the delta
        // is applied on top of it.
        property->ReadDelta(block, buffer);
    }
    while (GetCount() > count)
        RemoveAt(GetCount() - 1);
    // A property may sit at two indices while values move, never once the sender's are all read: a second pair
    // would hide behind the first.
    for (int32_t i = GetCount() - 1; i > 0; --i) {
        // GetBlock gives the first pair's block, so a mismatch marks a later duplicate: in A, B, A
        // the pair at index 2 goes. Walking down keeps a removal from shifting pairs not yet
        // checked.
        if (GetBlock(GetProperty(i)) != GetBlockAt(i)) {
            RemoveAt(i);
            buffer.SetFailed();
        }
    }
}

void CDynamicPropertyValues::RemoveAt(int32_t index)
{
    // The pair leaves the record first, so a value whose release reaches this record finds it consistent.
    const SPair pair = m_Pairs[static_cast<uint32_t>(index)];
    m_Pairs.RemoveAt(static_cast<uint32_t>(index));
    Release(pair);
}

void CDynamicPropertyValues::Remove(const CProperty* property)
{
    for (uint32_t i = 0; i < m_Pairs.GetCount(); ++i) {
        if (m_Pairs[i].m_Property != property)
            continue;
        RemoveAt(static_cast<int32_t>(i));
        return;
    }
}

void CDynamicPropertyValues::Clear()
{
    // The count is taken anew each turn, so a pair that a release adds is cleared too.
    while (!m_Pairs.IsEmpty()) {
        const SPair pair = m_Pairs[m_Pairs.GetCount() - 1];
        m_Pairs.RemoveAt(m_Pairs.GetCount() - 1);
        Release(pair);
    }
    m_Pairs.Free();
}

void CDynamicPropertyValues::CopyFrom(const CDynamicPropertyValues& other)
{
    // Copying from itself would clear the source before it is read.
    if (&other == this)
        return;
    Clear();
    for (const SPair& pair : other.m_Pairs) {
        // The record is empty at the start and the other is expected to hold a property once; for
        // a repeated one Add would return null and leave Copy without a block.
        void* const block = Add(pair.m_Property);
        pair.m_Property->Copy(block, pair.m_Block, *pair.m_Property);
    }
}

bool CDynamicPropertyValues::IsEqual(const CDynamicPropertyValues& other) const
{
    if (m_Pairs.GetCount() != other.m_Pairs.GetCount())
        return false;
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
    // The loop fixes its range at the start, so a property's AfterRead must not add or remove
    // pairs of this record; the same holds for Preload and Visit below.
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

#pragma once

#include "object/properties/Property.h"

#include <cstdint>
#include <string_view>

class CVirtualArray;

// The member an array property describes in the usual layout: the element storage, the count and the capacity. It
// has no constructor or destructor of its own, since the property builds and releases it (and its elements) through
// ConstructMembers and DestroyMembers.
template <class T>
struct CPropertyArray {
    T* m_Items;
    int32_t m_Count;
    int32_t m_Capacity;

    int32_t GetCount() const { return m_Count; }
    T& operator[](int32_t index) { return m_Items[index]; }
    const T& operator[](int32_t index) const { return m_Items[index]; }
};

// A growable array member whose elements are described by an element property (any plain kind; its offset is
// relative to the element). The array resizes its storage, builds, resets, relocates (bytewise) and releases the
// elements through the element property, and reads and writes the whole array in every object form. With item
// names the array has exactly one element per entry of a named list, written under the entry's name.
//
// Counts read from data are bounded by the data present, so no file can make the array allocate without limit.
class CPropertyArrayProperty : public CProperty {
public:
    // An array whose record (at `recordOffset`, `recordSize` bytes) has the CPropertyArray layout. The element
    // property is owned from now on; `itemNames` (may be null) is not.
    CPropertyArrayProperty(const char* displayName, int32_t recordOffset, int32_t recordSize, const char* memberName,
                           bool pooledStorage, CProperty* element, int32_t kind, CVirtualArray* itemNames = nullptr);
    // Any other layout: the offsets of the count, capacity (-1 for none) and storage pointer words in the object.
    CPropertyArrayProperty(const char* displayName, int32_t countOffset, int32_t capacityOffset,
                           int32_t storageOffset, int32_t recordOffset, int32_t recordSize, const char* memberName,
                           bool pooledStorage, CProperty* element, int32_t kind, CVirtualArray* itemNames = nullptr);
    CPropertyArrayProperty(const CPropertyArrayProperty& other);
    ~CPropertyArrayProperty() override;

    // Sets the item names and drops the editor's add-element row.
    void SetItemNames(CVirtualArray* itemNames);
    CVirtualArray* GetItemNames() const { return m_ItemNames; }
    // Each element stands for its place (an instance, a level): a stream that reads past unknown names leaves an
    // element whose name it did not know at its default there, rather than leaving it out and moving the later ones
    // up. Arrays with item names always keep their places.
    void SetKeepsPlaces(bool on) { m_KeepsPlaces = on; }
    CProperty* GetElementProperty() const { return m_Element; }
    int32_t GetElementStride() const { return m_Stride; }
    bool HasAddElementRow() const { return m_AddElementRow; }

    int32_t GetCount(const void* object) const;
    // The element's address, which stands in for an object in the element property's operations.
    void* GetElement(void* object, int32_t index) const;
    const void* GetElement(const void* object, int32_t index) const;
    // Removes or inserts elements at `position` (-1: at the end). New elements are built and reset. With `exact`
    // the capacity becomes the count; otherwise it doubles when it runs out and shrinks only when less than a
    // sixteenth of more than 20 slots is used.
    void SetCount(void* object, int32_t count, int32_t position = -1, bool exact = false) const;
    void SetCountFromText(void* object, const CJString& text) const;

    CProperty* Clone() const override;
    bool IsPlainValue() const override;
    void Copy(void* destination, const void* source, const CProperty& sourceProperty) const override;
    bool Compare(const void* a, const void* b, const CProperty& propertyOfB) const override;
    void Construct(void* object) const override;
    void Destroy(void* object) const override;
    void Reset(void* object) const override;
    void AfterRead(void* object, bool withHandle) const override;
    void ToText(const void* object, CJString& out) const override;
    void FromText(void* object, const CJString& text, CObjectStream* stream) const override;
    void ReadLine(void* object, const std::string_view* lineName, const CLineValue& value, CObjectStream* stream,
                  int32_t position) const override;
    bool ShouldWrite(const void* object) const override;
    bool IsDefault(const void* object) const override;
    void WriteText(const void* object, CFile& file) const override;
    void WriteXml(const void* object, CFile& file) const override;
    void WriteBin(const void* object, CObjectStream& stream) const override;
    [[nodiscard]] bool ReadBin(void* object, CObjectStream& stream) const override;
    // The count when it differs from the reference's, then each element against the reference's element.
    void WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const override;
    void ReadDelta(void* object, CMessageBuffer& buffer) const override;
    bool CheckRegistration(CClassInfo* classInfo) override;
    bool AcceptsName(const CJString& name) const override;
    void Preload(void* object) const override;
    void Visit(void* object, CObjectVisitor& visitor) const override;
    // An array is never an element, so it gives no element storage.
    void* AllocArray(int32_t count) const override;
    void FreeArray(void* storage, int32_t count) const override;

private:
    int32_t& CountOf(void* object) const;
    int32_t CountOf(const void* object) const;
    int32_t CapacityOf(const void* object) const;
    void SetCapacity(void* object, int32_t capacity) const;
    char*& StorageOf(void* object) const;
    char* StorageOf(const void* object) const;

    char* AllocStorage(int32_t capacity) const;
    void FreeStorage(char* storage, int32_t capacity) const;
    void BuildElement(char* element) const;
    // The list's block, from its opening brace (or the line after it, where the brace stood at the end of the
    // list's line) to its closing brace. `listLine` is where the list's line starts.
    void ReadBlock(void* object, CObjectStream& stream, bool openedOnItsLine, int32_t listLine) const;
    // For a stream that reads what it can, at a line of the class the list's objects are of, where an entry starts:
    // the lines of an entry whose first lines a merge lost, read as the entry at `index`. False for another line.
    bool ReadEntryWithoutItsStart(void* object, int32_t index, CObjectStream& stream, std::string_view name,
                                  int32_t lineStart) const;
    // The first `outside` of the `count` entries, read from lines outside the list's block, put after the block's,
    // each noted as standing outside the list (whose line starts at `listLine`).
    void PutEntriesFromOutsideLast(void* object, int32_t outside, int32_t count, CObjectStream& stream,
                                   int32_t listLine) const;
    // The most elements an array may hold: the storage stays addressable in 32 bits.
    int32_t GetElementLimit() const;
    // Whether the element just read goes, where a stream that reads past unknown names noted one while it read it
    // (`notedBefore` is the stream's count from before): a plain value whose name was unknown, or an object that was
    // not made or was left out.
    bool IsElementLeftOut(const void* element, const CObjectStream& stream, uint32_t notedBefore) const;

    int32_t m_CountOffset;
    int32_t m_CapacityOffset;
    int32_t m_StorageOffset;
    CProperty* m_Element;
    int32_t m_Stride;
    CVirtualArray* m_ItemNames;
    bool m_PooledStorage;
    bool m_AddElementRow;
    bool m_KeepsPlaces = false;
};

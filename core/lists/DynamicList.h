#pragma once

#include "core/lists/VirtualArray.h"
#include "core/memory/ArrayPOD.h"
#include "core/memory/SmallBlockPool.h"
#include "core/strings/JString.h"

#include <cstdint>

class CClassInfo;

// A named list that owns its entries: a name, a description, an enabled flag and a value each, kept in the order
// they were added. Built for unsigned int (named choices and registries), float (named special values of a
// property) and CClassInfo* (class choices).
template <class T>
class CTypedDynamicList : public CVirtualArray {
public:
    class CEntry final : public CPooledClassBase {
    public:
        CJString m_Name;
        CJString m_Description;
        bool m_Enabled = true;
        T m_Value{};
    };

    CTypedDynamicList() = default;
    // Copies the names and values; descriptions and enabled flags start afresh.
    CTypedDynamicList(const CTypedDynamicList& other);
    ~CTypedDynamicList() override;

    // Null for an index outside the list.
    const char* GetItemName(int32_t index) const override;
    CJString& GetItemNameString(CJString& name, int32_t index) const override;
    const CJString& GetItemDescription(int32_t index) const override;
    void SetItemDescription(int32_t index, const CJString& description) override;
    int32_t Find(const CJString& name, int32_t hint) const override;
    int32_t Find(const char* name, int32_t hint) const override;
    // Deletes every entry, last first.
    void Clear() override;
    // Appends an entry with the value T{} and answers its index.
    int32_t AddItem(const CJString& name) override;
    int32_t AddItem(const char* name) override;
    // An index outside the list does nothing.
    void RemoveItem(int32_t index) override;
    void SwapItems(int32_t first, int32_t second) override;
    uint32_t GetCount() const override { return m_Entries.GetCount(); }
    bool IsItemEnabled(int32_t index) const override;
    void SetItemEnabled(int32_t index, bool enabled) override;

    virtual CEntry* GetEntry(int32_t index) const;
    // The first entry whose value equals the value, or -1.
    virtual int32_t FindByValue(T value) const;

    // Append an entry and answer its index.
    int32_t Add(const char* name, T value);
    int32_t AddEntry(const CJString& name, T value);
    T GetValue(int32_t index) const { return GetEntry(index)->m_Value; }

private:
    CArrayPOD<CEntry*> m_Entries;
};

extern template class CTypedDynamicList<unsigned int>;
extern template class CTypedDynamicList<float>;
extern template class CTypedDynamicList<CClassInfo*>;

// The named list of 32-bit values that most registries and choice tables are.
class CDynamicList : public CTypedDynamicList<unsigned int> {
public:
    CDynamicList() = default;
    CDynamicList(const CDynamicList& other) = default;

    // The entry's value, which list properties that store values keep in place of the index; 0 outside the list.
    uint32_t GetItemData(int32_t index) const override
    {
        return index >= 0 && static_cast<uint32_t>(index) < GetCount() ? GetValue(index) : 0;
    }
};

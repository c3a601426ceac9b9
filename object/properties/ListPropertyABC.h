#pragma once

#include "object/properties/PlainValueProperty.h"

#include <cstdint>

class CVirtualArray;

// What the list boxes that show a list property's choices let through. Registrars keep their filters for the life
// of the program; the property only refers to one. The base lets everything through.
class CListItemFilter {
public:
    CListItemFilter() = default;
    virtual ~CListItemFilter() = default;
    CListItemFilter(const CListItemFilter&) = delete;
    CListItemFilter& operator=(const CListItemFilter&) = delete;

    virtual bool PassesItem(const CVirtualArray& list, int32_t index) const;
    virtual bool PassesName(const char* name) const;
    // Whether a folder of the list's tree is shown by whether any entry below it passes.
    virtual bool JudgesFoldersByEntries() const;
};

// A member that chooses one entry of a named list (a sound, a font, a style sheet, a library entry, a code). The
// member holds the entry's index, or its item data for lists whose entries carry a code (code tables), and -1 when
// a name was not found; every object form writes the entry's name, so files stay valid when the list's order
// changes. The subclass says which list.
class CListPropertyABC : public CPlainValueProperty {
public:
    // Receives the member's new value (index, or item data for value-storing properties).
    using ChangeCallback = void (CObject::*)(int32_t value);

    // `defaultName` (may be null: the first entry) is a static text; `callback` may be null.
    CListPropertyABC(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                     const char* defaultName, ChangeCallback callback);

    // The list to choose from for this object (or value block).
    virtual CVirtualArray* GetList(const void* object) const = 0;

    // Options registrars set after construction.
    // A name missing from the list gives the default entry instead of the report.
    void SetUseDefaultWhenMissing(bool on) { m_UseDefaultWhenMissing = on; }
    // The entry says what the object holding the member stands for (a purchase's upgrade): where a stream reads past
    // unknown names, an unknown entry leaves the whole object out rather than taking the default.
    void SetNamesItsObject(bool on) { m_NamesItsObject = on; }
    // The member holds the entry's item data in place of its index.
    void SetStoresItemData(bool on) { m_StoresItemData = on; }
    // Entry 0 of the list stands for "none" (content libraries whose first entry is a placeholder): it is written
    // as an empty value and never preloaded.
    void SetZeroMeansNone(bool on) { m_ZeroMeansNone = on; }
    void SetItemFilter(const CListItemFilter* filter) { m_Filter = filter; }
    // The editor rebuilds the object's rows after a change (the choice decides which other rows exist).
    void SetRebuildOnChange(bool on) { m_RebuildOnChange = on; }
    void SetShowEdit(bool on) { m_ShowEdit = on; }
    void SetShowCreate(bool on) { m_ShowCreate = on; }
    // The editor's combo box width; -1 for the default.
    void SetEditorWidth(int32_t width) { m_EditorWidth = width; }
    // Handed to the combo box's list.
    void SetListOption(int32_t option) { m_ListOption = option; }

    const char* GetDefaultName() const { return m_DefaultName; }
    bool GetUseDefaultWhenMissing() const { return m_UseDefaultWhenMissing; }
    bool StoresItemData() const { return m_StoresItemData; }
    bool GetZeroMeansNone() const { return m_ZeroMeansNone; }
    const CListItemFilter* GetItemFilter() const { return m_Filter; }
    bool GetRebuildOnChange() const { return m_RebuildOnChange; }
    bool GetShowEdit() const { return m_ShowEdit; }
    bool GetShowCreate() const { return m_ShowCreate; }
    int32_t GetEditorWidth() const { return m_EditorWidth; }
    int32_t GetListOption() const { return m_ListOption; }

    // The entry the member chooses, or -1 when it chooses none that the list has.
    int32_t GetIndex(const void* object) const;
    // Through the change callback when there is one, else into the member.
    void SetIndex(void* object, int32_t index) const;
    // Chooses the entry of that name; see the reader's rules in the source. `stream` may be null.
    void SetFromName(void* object, const CJString& name, CObjectStream* stream) const;
    // The index in the object's dynamic value of this property, or the default entry's when it holds none.
    int32_t GetIndexValue(const CObject* object) const;

    void Copy(void* destination, const void* source, const CProperty& sourceProperty) const override;
    bool Compare(const void* a, const void* b, const CProperty& propertyOfB) const override;
    void Reset(void* object) const override;
    void ToText(const void* object, CJString& out) const override;
    void FromText(void* object, const CJString& text, CObjectStream* stream) const override;
    bool ShouldWrite(const void* object) const override;
    bool IsDefault(const void* object) const override;
    void WriteBin(const void* object, CObjectStream& stream) const override;
    [[nodiscard]] bool ReadBin(void* object, CObjectStream& stream) const override;
    // The index as a list index of the buffer: the item's name goes with it the first time.
    void WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const override;
    void ReadDelta(void* object, CMessageBuffer& buffer) const override;
    void Preload(void* object) const override;
    void Visit(void* object, CObjectVisitor& visitor) const override;

private:
    // The index that a name resolves to under the reader's rules (-1 when a quiet stream recorded the miss).
    int32_t ResolveName(const void* object, const CJString& name, CObjectStream* stream) const;
    // The default entry's index; `report` makes a default name missing from the list fatal, else it gives -1.
    int32_t GetDefaultIndex(const void* object, bool report) const;
    int32_t IndexToMember(const CVirtualArray* list, int32_t index) const;
    int32_t MemberToIndex(const CVirtualArray* list, int32_t member) const;
    void Store(void* object, int32_t index) const { MemberAs<int32_t>(object) = IndexToMember(GetList(object), index); }
    // The entry's name, empty for none.
    void GetEntryName(const void* object, CJString& out) const;

    const char* m_DefaultName;
    bool m_UseDefaultWhenMissing = false;
    bool m_NamesItsObject = false;
    ChangeCallback m_Callback;
    bool m_StoresItemData = false;
    bool m_ZeroMeansNone = false;
    const CListItemFilter* m_Filter = nullptr;
    bool m_RebuildOnChange = false;
    bool m_ShowEdit = true;
    bool m_ShowCreate = true;
    int32_t m_EditorWidth = -1;
    int32_t m_ListOption = 0;
};

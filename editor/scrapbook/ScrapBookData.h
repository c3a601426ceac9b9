#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

// The scrap book's kept clipboard contents, newest first: objects of any class, or wrapped plain text. Kept in
// "Scrap Book.object.txt" from run to run.
class CScrapBookData : public CObject {
    TATTERLY_DECLARE_CLASS(CScrapBookData)

public:
    // In the working folder.
    static constexpr const char* kFileName = "./Scrap Book.object.txt";

    CScrapBookData() { ConstructMembers(); }
    ~CScrapBookData() override { DestroyMembers(); }

    int32_t GetCount() const { return m_Scraps.GetCount(); }
    CObject* GetScrap(int32_t index) const { return m_Scraps[index]; }
    // Takes the scrap over, as the newest.
    void AddNewest(CObject* scrap);
    // An index outside the scraps does nothing.
    void Remove(int32_t index);

    CPropertyArray<CObject*> m_Scraps; // "Scraps", owned
};

// What the clipboard holds, in one line: plain text as it is, an object as its description; empty when nothing.
CJString GetClipboardDescription();

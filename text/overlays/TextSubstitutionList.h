#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

class CJString;
class CTextSubstitution;

// The live values a layout is drawn with: pairs of token and text applied in order to every text an overlay draws
// or tests. Entries are only ever appended; callers build a fresh list rather than editing one. Of two entries with
// the same token only the first has an effect, since the second finds nothing left to replace.
class CTextSubstitutionList : public CObject {
    TATTERLY_DECLARE_CLASS(CTextSubstitutionList)

public:
    CTextSubstitutionList();
    ~CTextSubstitutionList() override;
    CTextSubstitutionList(const CTextSubstitutionList&) = delete;
    CTextSubstitutionList& operator=(const CTextSubstitutionList&) = delete;

    // The source with every entry applied in order: each replaces all occurrences of its token (ASCII letters
    // without case), resuming after each inserted text, so an entry never rescans what it inserted, while later
    // entries do see it. An entry with an empty token is skipped, since an empty token matches everywhere.
    CJString Apply(const CJString& source) const;

    void Add(const CJString& token, const CJString& text, int32_t tag);
    void AddString(const char* token, const CJString& text, int32_t tag);
    // The text is the decimal number.
    void AddInt(const char* token, int32_t value);
    // The text is "1" or "0".
    void AddBool(const char* token, bool value);
    // `precision` is the number of decimals of a "%f" text; 0 gives the shortest text ("%g").
    void AddFloat(const char* token, float value, int32_t precision);
    // One entry per property of the object's class that the text form saves and that has a name: the token is
    // prefix + name + suffix, the text the property's value as the text form writes it. With "%s[" and "]" the
    // property "Level Name" gives the token "%s[Level Name]".
    void AddFromObject(const CObject& object, const char* prefix, const char* suffix);

    int32_t GetCount() const { return m_pTextSubstitutionList.GetCount(); }
    // May be null: an empty slot, which Apply skips.
    CTextSubstitution* GetAt(int32_t index) const { return m_pTextSubstitutionList[index]; }

    // Owned through the "Text Substitution List" property.
    CPropertyArray<CTextSubstitution*> m_pTextSubstitutionList;
};

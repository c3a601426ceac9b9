/*
 * Collects token and text pairs and runs a text through them. The typed adders turn their value
 * into text and end in Add, which grows the array through its registered property and fills the
 * new last slot. Apply then works on a copy of its source, so one list can serve many texts.
 */
#include "text/overlays/TextSubstitutionList.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/Property.h"
#include "text/overlays/TextSubstitution.h"

namespace {

// Set when the class is registered and null before that. Add dereferences it without a test, so
// registration must come first.
const CPropertyArrayProperty* g_EntriesProperty = nullptr;

void RegisterTextSubstitutionList(CClassInfo* classInfo)
{
    auto* const item = new CPObjectProperty("Text Substitution", 0, static_cast<int32_t>(sizeof(CTextSubstitution*)),
                                            CTextSubstitution::SGetClassInfo(), kPropertyListed,
                                            CTextSubstitution::SGetClassInfo(), nullptr);
    item->SetExpanded(true);
    auto* const entries = new CPropertyArrayProperty(
        "Text Substitution List", TATTERLY_MEMBER(CTextSubstitutionList, m_pTextSubstitutionList),
        "m_pTextSubstitutionList", true, item, kPropertyListed);
    classInfo->AddProperty(entries);
    g_EntriesProperty = entries;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTextSubstitutionList, CObject, 1.0f, &RegisterTextSubstitutionList)

CTextSubstitutionList::CTextSubstitutionList()
{
    ConstructMembers();
}

CTextSubstitutionList::~CTextSubstitutionList()
{
    DestroyMembers();
}

CJString CTextSubstitutionList::Apply(const CJString& source) const
{
    CJString result = source;
    // Order matters: with "%s[A]" giving "%s[B]" and then "%s[B]" giving "7", the text "%s[A]"
    // ends as "7". With the two entries swapped it ends as "%s[B]".
    for (int32_t i = 0; i < GetCount(); ++i)
        if (const CTextSubstitution* const entry = GetAt(i))
            result.ReplaceNoCase(entry->m_Token, entry->m_Text);
    return result;
}

void CTextSubstitutionList::Add(const CJString& token, const CJString& text, int32_t tag)
{
    // The count before growing is the index of the new slot.
    const int32_t index = GetCount();
    g_EntriesProperty->SetCount(this, index + 1);
    // A reference into the array, so that an entry made below is stored there and not just in a
    // local pointer.
    CTextSubstitution*& slot = m_pTextSubstitutionList[index];
    // A new element is reset to an entry of the default class; one is made here should that ever give none.
    if (!slot)
        slot = new CTextSubstitution;
    slot->m_Token = token;
    slot->m_Text = text;
    slot->m_Tag = tag;
}

void CTextSubstitutionList::AddString(const char* token, const CJString& text, int32_t tag)
{
    // A null token becomes an empty one, whose entry is stored but has no effect in Apply.
    Add(CJString(token ? token : ""), text, tag);
}

void CTextSubstitutionList::AddInt(const char* token, int32_t value)
{
    CJString text;
    text.SetInt(value);
    AddString(token, text, 0);
}

void CTextSubstitutionList::AddBool(const char* token, bool value)
{
    AddString(token, CJString(value ? "1" : "0"), 0);
}

void CTextSubstitutionList::AddFloat(const char* token, float value, int32_t precision)
{
    CJString text;
    // With a precision of 2, 1.5 becomes "1.50"; with 0 it becomes "1.5".
    text.AppendFloat(value, 0, 0, precision);
    AddString(token, text, 0);
}

// The texts are a snapshot: a later change to the object does not reach the entries.
void CTextSubstitutionList::AddFromObject(const CObject& object, const char* prefix, const char* suffix)
{
    const CClassInfo* const classInfo = object.GetClassInfo();
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i) {
        const CProperty* const property = classInfo->GetProperty(i);
        // Properties without a name would all share the bare prefix and suffix as their token,
        // such as "%s[]".
        if (!property->IsSavedInText() || property->GetNameString().IsEmpty())
            continue;
        CJString token(prefix ? prefix : "");
        token += property->GetNameString();
        token += suffix ? suffix : "";
        CJString text;
        property->ToText(&object, text);
        Add(token, text, 0);
    }
}

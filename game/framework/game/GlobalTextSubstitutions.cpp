/*
 * Keeps one substitution list for the whole process and empties it through its reflected array
 * property.
 */
#include "game/framework/game/GlobalTextSubstitutions.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PropertyArrayProperty.h"
#include "text/overlays/TextSubstitutionList.h"

#include <memory>

CTextSubstitutionList* GetGlobalTextSubstitutions()
{
    // The static keeps ownership; callers must not delete the pointer.
    static const std::unique_ptr<CTextSubstitutionList> list = std::make_unique<CTextSubstitutionList>();
    return list.get();
}

void ClearGlobalTextSubstitutions()
{
    CTextSubstitutionList& list = *GetGlobalTextSubstitutions();
    list.AddString("OS", CJString("Windows"), 0);
    // The list only appends; its array property releases the entries it drops.
    auto* const entries =
        static_cast<CPropertyArrayProperty*>(list.GetClassInfo()->FindProperty("Text Substitution List"));
    // Only the entries go. The list object stays, so pointers handed out earlier remain valid.
    entries->SetCount(&list, 0);
}

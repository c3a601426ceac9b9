/*
 * Records which tutorials a profile has already shown and attaches that record to profiles as a
 * dynamic property. GetTutorialHistoryProperty builds and registers the property once, and
 * ForPlayer uses it to reach the history of one profile. HasBeenDisplayed and Add both scan the
 * array of tutorial indexes from the front, and Add grows it through the reflected array property.
 */
#include "game/progression/tutorials/TutorialHistory.h"

#include "object/classes/ClassInfo.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "ui/ModifierKeys.h"
#include "game/progression/profiles/ProfileObject.h"
#include "game/progression/tutorials/Tutorial.h"

namespace {

void RegisterTutorialHistory(CClassInfo* classInfo)
{
    // The offset is 0 because this describes one integer within the array's storage, not a member
    // of the class.
    auto* const element = new CListProperty("Has Been Displayed", 0, static_cast<int32_t>(sizeof(int32_t)),
                                            GetTutorialArray(), kPropertyListed, nullptr, nullptr);
    element->SetZeroMeansNone(true);
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Have Been Displayed", TATTERLY_MEMBER(CTutorialHistory, m_TutorialIndexesHaveBeenDisplayed),
        "m_TutorialIndexesHaveBeenDisplayed", true, element, kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTutorialHistory, CObject, 0.0f, &RegisterTutorialHistory)

CPObjectProperty* GetTutorialHistoryProperty()
{
    // Registered on the root class, so every profile class carries it without knowing tutorials; the registry
    // owns the property from then on.
    static CPObjectProperty* const s_Property = [] {
        auto* const property =
            new CPObjectProperty("Tutorial History", 0, static_cast<int32_t>(sizeof(CObject*)),
                                 CTutorialHistory::SGetClassInfo(), kPropertyListed, nullptr, nullptr);
        RegisterDynamicProperty(property, CObject::SGetClassInfo(), kDynamicPropertySetByCode, nullptr);
        return property;
    }();
    return s_Property;
}

CTutorialHistory::CTutorialHistory()
{
    ConstructMembers();
}

CTutorialHistory::~CTutorialHistory()
{
    DestroyMembers();
}

CTutorialHistory* CTutorialHistory::ForPlayer(CObject* profile)
{
    return GetOrMakeProfileObject<CTutorialHistory>(profile, *GetTutorialHistoryProperty());
}

bool CTutorialHistory::HasBeenDisplayed(int32_t index) const
{
    if (IsShiftHeld())
        return false;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (GetAt(i) == index)
            return true;
    return false;
}

void CTutorialHistory::Add(int32_t index)
{
    // Scans the array itself instead of asking HasBeenDisplayed, which answers false while Shift
    // is held and would let a replayed tutorial in twice.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (GetAt(i) == index)
            return;
    // The name must match the one given in RegisterTutorialHistory, which creates the property as
    // the array type this cast relies on.
    auto* const property = static_cast<CPropertyArrayProperty*>(SGetClassInfo()->FindProperty("Have Been Displayed"));
    property->SetCount(this, GetCount() + 1);
    // GetCount already includes the new slot here: growing from two entries to three puts the
    // index at position 2.
    m_TutorialIndexesHaveBeenDisplayed[GetCount() - 1] = index;
}

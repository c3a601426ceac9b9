/*
 * Keeps a running count of levels played for each profile, and the value of that count when each
 * piece of advice was last shown. The record hangs on the profile as a dynamic property and is
 * made when first asked for. Showing advice copies the running count into the entry at the
 * advice's list index, so a later subtraction tells how many levels have passed. The functions at
 * the end do the same lookup for the current player.
 */
#include "game/progression/advice/AdviceHistory.h"

#include "object/classes/ClassInfo.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/UintProperty.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/ProfileObject.h"
#include "game/progression/profiles/Stats.h"

namespace {

// Set while the class is registered and used by RecordShown to lengthen the array, so registration
// has to come before the first record.
const CPropertyArrayProperty* g_ShownAtProperty = nullptr;

void RegisterAdviceHistory(CClassInfo* classInfo)
{
    auto* const shownAt = new CPropertyArrayProperty(
        "Advice Shown At Levels Played", TATTERLY_MEMBER(CAdviceHistory, m_NumLevelsPlayedWhenAdviceWasShown),
        "m_NumLevelsPlayedWhenAdviceWasShown", true,
        new CUintProperty("Levels Played When Shown", 0, static_cast<int32_t>(sizeof(uint32_t)), kPropertyListed, 0,
                          nullptr, 0, 0),
        kPropertyListed);
    g_ShownAtProperty = shownAt;
    classInfo->AddProperty(shownAt);
    classInfo->AddProperty(new CUintProperty("Levels Played", TATTERLY_MEMBER(CAdviceHistory, m_LevelsPlayed),
                                             kPropertyListed, 0, nullptr, 0, 0));
}

void RegisterAdviceWorkVariables(CClassInfo*) {}

CPObjectProperty* NewProfileObjectProperty(const char* name, CClassInfo* classInfo)
{
    auto* const property =
        new CPObjectProperty(name, 0, static_cast<int32_t>(sizeof(CObject*)), classInfo, kPropertyListed, nullptr,
                             nullptr);
    RegisterDynamicProperty(property, CObject::SGetClassInfo(), kDynamicPropertySetByCode, nullptr);
    return property;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAdviceHistory, CObject, 1.0f, &RegisterAdviceHistory)
TATTERLY_IMPLEMENT_CLASS(CAdviceWorkVariables, CObject, 1.0f, &RegisterAdviceWorkVariables)

CPObjectProperty* GetAdviceHistoryProperty()
{
    // The local static makes and registers the property once, on the first call; later calls
    // return the same pointer.
    static CPObjectProperty* const s_Property =
        NewProfileObjectProperty("Advice History", CAdviceHistory::SGetClassInfo());
    return s_Property;
}

CPObjectProperty* GetAdviceWorkVariablesProperty()
{
    static CPObjectProperty* const s_Property =
        NewProfileObjectProperty("Advice Work Variables", CAdviceWorkVariables::SGetClassInfo());
    return s_Property;
}

CAdviceHistory::CAdviceHistory()
{
    ConstructMembers();
    ResetToDefaults();
}

CAdviceHistory::~CAdviceHistory()
{
    DestroyMembers();
}

CAdviceHistory* CAdviceHistory::ForPlayer(CObject* profile)
{
    return GetOrMakeProfileObject<CAdviceHistory>(profile, *GetAdviceHistoryProperty());
}

CAdviceWorkVariables* CAdviceWorkVariables::ForPlayer(CObject* profile)
{
    return GetOrMakeProfileObject<CAdviceWorkVariables>(profile, *GetAdviceWorkVariablesProperty());
}

// An index outside the array reads as 0, the same as never shown, so a history shorter than the
// advice list needs no special handling by callers.
uint32_t CAdviceHistory::GetShownAt(int32_t advice) const
{
    return advice >= 0 && advice < m_NumLevelsPlayedWhenAdviceWasShown.GetCount()
               ? m_NumLevelsPlayedWhenAdviceWasShown[advice]
               : 0u;
}

void CAdviceHistory::RecordShown(int32_t advice)
{
    if (advice < 0)
        return;
    // The array grows only as far as the index needs: with two entries, recording advice 4 sets
    // the count to 5. It goes through the property because that is what knows how to resize the
    // member of this object.
    if (m_NumLevelsPlayedWhenAdviceWasShown.GetCount() <= advice)
        g_ShownAtProperty->SetCount(this, advice + 1);
    // Stores the count and not a time: advice shown after 7 levels holds 7, and at 10 levels
    // played it is 3 levels old.
    m_NumLevelsPlayedWhenAdviceWasShown[advice] = m_LevelsPlayed;
}

CAdviceHistory* GetCurrentAdviceHistory()
{
    return CAdviceHistory::ForPlayer(CStats::Get().GetCurrentPlayer());
}

CAdviceWorkVariables* GetCurrentAdviceWorkVariables()
{
    return CAdviceWorkVariables::ForPlayer(CStats::Get().GetCurrentPlayer());
}

/*
 * Decides whether a piece of advice fits the current level and picks one of its texts at random.
 * Registration describes the level bounds, the wait, the title and the texts as properties, and
 * the level test and text choice read the members behind them. The helpers at the end build the
 * slot property and the description that the slot kinds of advice share.
 */
#include "game/progression/advice/Advice.h"

#include "core/math/Random.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/UintProperty.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/upgrades/UpgradeSlot.h"

namespace {

// Zero gets a name of its own because it stands for no bound, apart from the level numbers that
// start at 1.
CUintProperty* NewLevelBound(const char* displayName, int32_t memberOffset, int32_t valueSize, const char* zeroName)
{
    auto* const bound =
        new CUintProperty(displayName, memberOffset, valueSize, kPropertyListed, 0, nullptr, 1, 999);
    bound->AddNamedValue(0, zeroName);
    return bound;
}

void RegisterAdvice(CClassInfo* classInfo)
{
    classInfo->AddProperty(NewLevelBound("Min Level", TATTERLY_MEMBER(CAdvice, m_MinLevel), "Any Level"));
    // Must directly follow the "Min Level" registration, since it applies to whichever property
    // was added last.
    classInfo->GetLastProperty()->SetAlternateName("Level To Check");
    classInfo->AddProperty(NewLevelBound("Max Level", TATTERLY_MEMBER(CAdvice, m_MaxLevel), "No Max"));
    classInfo->AddProperty(new CUintProperty("Can Show After", "Levels", TATTERLY_MEMBER(CAdvice, m_CanShowAfter),
                                             kPropertyListed, 3, nullptr, 0, 0));
    classInfo->AddProperty(
        new CJStringProperty("Title", TATTERLY_MEMBER(CAdvice, m_Title), kPropertyListed, nullptr, nullptr, 1, true));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Display Strings", TATTERLY_MEMBER(CAdvice, m_DisplayStrings), "m_DisplayStrings", true,
        new CJStringProperty("Display String", 0, static_cast<int32_t>(sizeof(CLocalizedString)), kPropertyListed,
                             "default", nullptr, 3, true),
        kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAdvice, CObject, 1.0f, &RegisterAdvice)

CAdvice::CAdvice()
{
    ConstructMembers();
    ResetToDefaults();
}

CAdvice::~CAdvice()
{
    DestroyMembers();
}

// Both bounds are inclusive: with 3 and 5, levels 3, 4 and 5 pass. With a minimum of 5 and a
// maximum of 0, level 4 fails and every level from 5 on passes.
bool CAdvice::IsApplicable() const
{
    const uint32_t level = GetAdviceLevelNumber();
    if (m_MinLevel != 0 && level < m_MinLevel)
        return false;
    return m_MaxLevel == 0 || level <= m_MaxLevel;
}

CJString CAdvice::GetRandomText() const
{
    const int32_t count = m_DisplayStrings.GetCount();
    // Leaves before the draw, because an empty list has no valid index to choose.
    if (count == 0)
        return CJString();
    return m_DisplayStrings[static_cast<int32_t>(GetTimingRandom().Next(static_cast<uint32_t>(count)))]
        .GetTranslated();
}

CListProperty* NewAdviceSlotProperty(int32_t memberOffset, int32_t valueSize)
{
    return new CListProperty("Slot", memberOffset, valueSize, GetUpgradeSlotArray(), kPropertyListed, nullptr,
                             nullptr);
}

void DescribeAdviceForSlot(const CObject& advice, int32_t slot, CJString& out, const char* remove)
{
    advice.GetClassInfo()->GetDisplayName(out, remove);
    out += " ";
    out += GetUpgradeSlotArray()->GetItemName(slot);
}

uint32_t GetAdviceLevelNumber()
{
    return static_cast<uint32_t>(GetCurrentLevelIndex() + 1);
}

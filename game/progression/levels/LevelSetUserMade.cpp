/*
 * Keeps the levels in an array of owned pointers and resizes it through the property that
 * describes it. Class registration must run before InsertLevel or RemoveLevel, since it fills
 * g_LevelListProperty. Names and swaps use the index unchecked, insertion clamps it, and removal
 * ignores one out of range.
 */
#include "game/progression/levels/LevelSetUserMade.h"

#include "core/memory/OwnedPointer.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "game/shop/level/LevelOptions.h"

#include <algorithm>
#include <utility>

namespace {

const CPropertyArrayProperty* g_LevelListProperty = nullptr;

// The levels are shown only to the game's makers: players never edit the set.
void RegisterLevelSetUserMade(CClassInfo* classInfo)
{
    auto* const level = new CPObjectProperty("Level", 0, static_cast<int32_t>(sizeof(CLevelOptions*)),
                                             CLevelOptions::SGetClassInfo(), kPropertyCorvaneOnly,
                                             CLevelOptions::SGetClassInfo(), nullptr);
    auto* const list = new CPropertyArrayProperty("Levels/Level List", TATTERLY_MEMBER(CLevelSetUserMade, m_LevelArray),
                                                  "m_LevelArray", true, level, kPropertyCorvaneOnly);
    g_LevelListProperty = list;
    classInfo->AddProperty(list);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CLevelSetUserMade, CLevelSet, 1.0f, &RegisterLevelSetUserMade)

const CJString& CLevelSetUserMade::GetLevelName(int32_t index) const
{
    // Static because the function returns a reference, which has to outlive the call.
    static const CJString none;
    const CLevelOptions* const level = m_LevelArray[index];
    return level ? level->m_DisplayName : none;
}

void CLevelSetUserMade::SwapLevels(int32_t a, int32_t b)
{
    // Only the pointers change places, so each level keeps its address and stays owned by the
    // array.
    std::swap(m_LevelArray[a], m_LevelArray[b]);
}

void CLevelSetUserMade::InsertLevel(int32_t index, CLevelOptions* level)
{
    if (!level) {
        level = new CLevelOptions;
        level->ResetToDefaults();
    }
    // An index equal to the count appends. With 5 levels, index 9 becomes 5 and index -2 becomes
    // 0. The place is worked out before SetCount changes the count.
    const int32_t at = std::clamp(index, 0, GetCount());
    g_LevelListProperty->SetCount(this, GetCount() + 1, at);
    // The array built an empty slot there; the level takes it.
    ReplaceOwned(m_LevelArray[at], level);
}

void CLevelSetUserMade::RemoveLevel(int32_t index)
{
    if (index < 0 || index >= GetCount())
        return;
    // SetCount is given the place as well as the new count, so the slot at the index goes and not
    // the last one.
    g_LevelListProperty->SetCount(this, GetCount() - 1, index);
}

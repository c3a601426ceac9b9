/*
 * Answers questions about the level set through the virtual GetCount and GetLevel, whatever way
 * the levels are stored. It also finds the set among the general objects, either insisting on it
 * or allowing for its absence.
 */
#include "game/progression/levels/LevelSet.h"

#include "core/strings/JString.h"
#include "core/system/FatalReport.h"
#include "object/classes/ClassInfo.h"
#include "object/libraries/GeneralObjectArray.h"
#include "game/framework/GeneralObject.h"
#include "game/shop/level/LevelOptions.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CLevelSet, CObject, 1.0f, nullptr)

int32_t CLevelSet::GetFirstTutorialLevel() const
{
    if (m_FirstTutorialLevel >= 0)
        return m_FirstTutorialLevel;
    // Tutorials that lead the set open the campaign and belong to its road; the answer is the first tutorial after
    // a standard level.
    bool standardSeen = false;
    // For tutorial, standard, standard, tutorial, the entry at 0 is passed over, the one at 1 sets
    // standardSeen, and 3 is the answer. Null entries count as neither kind.
    for (int32_t i = 0; i < GetCount(); ++i) {
        const CLevelOptions* const level = GetLevel(i);
        if (!level)
            continue;
        if (!level->m_IsTutorialLevel) {
            standardSeen = true;
        } else if (standardSeen) {
            m_FirstTutorialLevel = i;
            break;
        }
    }
    return m_FirstTutorialLevel;
}

CLevelOptions& CLevelSet::GetLevelOrReport(int32_t index) const
{
    // The range is checked before GetLevel, which expects a valid index; a null entry gets the
    // same report.
    CLevelOptions* const level = index >= 0 && index < GetCount() ? GetLevel(index) : nullptr;
    if (!level) {
        CJString text;
        text.Format("The level set \"Levels\" has no level %d (it holds %d levels).", index + 1, GetCount());
        ExitWithFatalError("Fatal Error", text);
    }
    return *level;
}

CLevelSet* FindLevelSet()
{
    // The name is looked up first because GetLevelSet treats a missing entry as fatal.
    return GetGeneralObjectArray()->Find("Levels", -1) >= 0 ? &GetLevelSet() : nullptr;
}

CLevelSet& GetLevelSet()
{
    static int32_t index = -1;
    return FindGeneralObject<CLevelSet>("Levels", index);
}

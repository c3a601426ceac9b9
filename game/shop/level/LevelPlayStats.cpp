/*
 * Describes the statistics of a level's play to the property system and finds the ones of the
 * running level. The registration function ties each counter to a property by the member's offset
 * and size, with zero as the default. The constructor then relies on it, building the members and
 * resetting them to those defaults. Code that counts something asks GetCurrent for the object,
 * which the current level holds, and changes the members directly.
 */
#include "game/shop/level/LevelPlayStats.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/IntProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "game/shop/level/LevelOptions.h"

namespace {

// TATTERLY_MEMBER fills both the offset and the size, so a call that seems to pass two arguments
// passes three. A counter is listed unless the caller gives another kind.
CProperty* NewCount(const char* name, int32_t offset, int32_t size, int32_t kind = kPropertyListed)
{
    return new CIntProperty(name, offset, size, kind, 0, nullptr, 0, 0);
}

// Serves every float here, including the two frame rate sums, which are not seconds.
CProperty* NewSeconds(const char* name, int32_t offset, int32_t size, int32_t kind = kPropertyListed)
{
    return new CFloatProperty(name, nullptr, offset, size, kind, 0.0f, nullptr, 0.0f, 0.0f, 1.0f);
}

void RegisterLevelPlayStats(CClassInfo* classInfo)
{
    // The one unsigned counter, so it takes a CUintProperty of its own instead of NewCount, which
    // is for signed members.
    classInfo->AddProperty(new CUintProperty("Pacifierused", TATTERLY_MEMBER(CLevelPlayStats, m_PacifiersUsed),
                                             kPropertyListed, 0, nullptr, 0, 0));
    classInfo->AddProperty(NewCount("Leftover Pacifiers", TATTERLY_MEMBER(CLevelPlayStats, m_LeftoverPacifiers)));
    classInfo->AddProperty(
        NewCount("Unused Group Pacifiers", TATTERLY_MEMBER(CLevelPlayStats, m_UnusedGroupPacifiers)));
    classInfo->AddProperty(NewCount("Moved Group Pacifier", TATTERLY_MEMBER(CLevelPlayStats, m_MovedGroupPacifier)));
    // These three belong together and are hidden, being only the makings of an average: updates at
    // 60, 60 and 30 frames a second give a count of 3 and a sum of 150, so an average of 50.
    classInfo->AddProperty(NewCount("", TATTERLY_MEMBER(CLevelPlayStats, m_FrameCount), kPropertyHidden));
    classInfo->AddProperty(NewSeconds("", TATTERLY_MEMBER(CLevelPlayStats, m_PresentRateSum), kPropertyHidden));
    classInfo->AddProperty(NewSeconds("", TATTERLY_MEMBER(CLevelPlayStats, m_AverageRateSum), kPropertyHidden));
    classInfo->AddProperty(NewCount("Return Clicks", TATTERLY_MEMBER(CLevelPlayStats, m_ReturnClicks)));
    classInfo->AddProperty(
        NewCount("Return Invalid Clicks", TATTERLY_MEMBER(CLevelPlayStats, m_ReturnInvalidClicks)));
    classInfo->AddProperty(NewCount("Return Clicks After Last Customer",
                                    TATTERLY_MEMBER(CLevelPlayStats, m_ReturnClicksAfterLastCustomer)));
    classInfo->AddProperty(NewCount("Return Times Full", TATTERLY_MEMBER(CLevelPlayStats, m_ReturnTimesFull)));
    classInfo->AddProperty(NewSeconds("Return Longest Full", TATTERLY_MEMBER(CLevelPlayStats, m_ReturnLongestFull)));
    classInfo->AddProperty(NewCount("Return Missed Coins", TATTERLY_MEMBER(CLevelPlayStats, m_ReturnMissedCoins)));
    classInfo->AddProperty(
        NewCount("Return Unused Power Ups", TATTERLY_MEMBER(CLevelPlayStats, m_ReturnUnusedPowerUps)));
    classInfo->AddProperty(NewCount("Return Coin Revenue", TATTERLY_MEMBER(CLevelPlayStats, m_ReturnCoinRevenue)));
    classInfo->AddProperty(NewCount("Micro Games Played", TATTERLY_MEMBER(CLevelPlayStats, m_MicroGamesPlayed)));
    classInfo->AddProperty(NewCount("Micro Games Skipped", TATTERLY_MEMBER(CLevelPlayStats, m_MicroGamesSkipped)));
    classInfo->AddProperty(NewCount("Micro Games Assisted", TATTERLY_MEMBER(CLevelPlayStats, m_MicroGamesAssisted)));
    classInfo->AddProperty(NewCount("Micro Game Clicks", TATTERLY_MEMBER(CLevelPlayStats, m_MicroGameClicks)));
    classInfo->AddProperty(NewSeconds("Micro Game Seconds", TATTERLY_MEMBER(CLevelPlayStats, m_MicroGameSeconds)));
    classInfo->AddProperty(
        NewCount("Micro Game Sad Choice", TATTERLY_MEMBER(CLevelPlayStats, m_MicroGameSadChoice)));
    classInfo->AddProperty(NewCount("Max Queue Depth", TATTERLY_MEMBER(CLevelPlayStats, m_MaxQueueDepth)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CLevelPlayStats, CObject, 1.0f, &RegisterLevelPlayStats)

CLevelPlayStats::CLevelPlayStats()
{
    ConstructMembers();
    ResetToDefaults();
}

// Null without a current level, so a caller must check before counting.
CLevelPlayStats* CLevelPlayStats::GetCurrent()
{
    CLevelOptions* const level = CLevelOptions::GetCurrent();
    return level ? &level->GetPlayStats() : nullptr;
}

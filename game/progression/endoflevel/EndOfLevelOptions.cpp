/*
 * Describes the end-of-level settings to the class system and finds the one general object that
 * holds them. Each property ties a display name, which data files use as its key, to a member and
 * its default value. The small helpers fill in the arguments that are the same for all properties
 * of a kind, and GetEndOfLevelOptions is how the end-of-level window reaches the values.
 */
#include "game/progression/endoflevel/EndOfLevelOptions.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/ObjectProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "sound/audio/AudioList.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/GeneralObject.h"

namespace {

// TATTERLY_MEMBER supplies both memberOffset and valueSize, which is why the calls below seem to
// pass one argument too few.
CFloatProperty* NewEndOfLevelFloat(const char* displayName, const char* units, int32_t memberOffset, int32_t valueSize,
                         float defaultValue)
{
    return new CFloatProperty(displayName, units, memberOffset, valueSize, kPropertyListed, defaultValue, nullptr,
                              0.0f, 0.0f, 1.0f);
}

CUintProperty* NewEndOfLevelUint(const char* displayName, int32_t memberOffset, int32_t valueSize, uint32_t defaultValue)
{
    return new CUintProperty(displayName, memberOffset, valueSize, kPropertyListed, defaultValue, nullptr, 0, 0);
}

CObjectProperty* NewEndOfLevelScript(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return new CObjectProperty(displayName, memberOffset, valueSize, kPropertyListed);
}

void RegisterEndOfLevelOptions(CClassInfo* classInfo)
{
    // The window plays this once, when the counted money has reached the goal on a won day.
    classInfo->AddProperty(CAudioList::NewAudioChoice("Show Win Message Audio", TATTERLY_MEMBER(CEndOfLevelOptions, m_ShowWinMessageAudio)));
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("Show Fail Message Audio", TATTERLY_MEMBER(CEndOfLevelOptions, m_ShowFailMessageAudio)));
    // The default repeats the member's initialiser in the class, so the two have to be changed
    // together. At 200 percent a goal of 1000 puts the top at 2000.
    classInfo->AddProperty(NewEndOfLevelFloat("Top Of Thermometer", "Percent", TATTERLY_MEMBER(CEndOfLevelOptions, m_TopOfThermometer), 200.0f));
    classInfo->AddProperty(NewEndOfLevelUint("Barely Won Percent", TATTERLY_MEMBER(CEndOfLevelOptions, m_BarelyWonPercent), 110));
    // The window reads this index anew at each update and draw instead of keeping a copy of it.
    classInfo->AddProperty(
        NewSequenceChoice("Start Counting Revenue Effect", TATTERLY_MEMBER(CEndOfLevelOptions, m_StartCountingRevenueEffect)));
    classInfo->AddProperty(NewSequenceChoice("Show Found Items Effect", TATTERLY_MEMBER(CEndOfLevelOptions, m_ShowFoundItemsEffect)));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Show Found Items Audio", TATTERLY_MEMBER(CEndOfLevelOptions, m_ShowFoundItemsAudio)));
    // The window copies this into a countdown when the found items show. As the costumes vanish
    // for 256 of every 512 ms, the default 2 seconds give about four blinks.
    classInfo->AddProperty(NewEndOfLevelFloat("Flash New Items", "seconds", TATTERLY_MEMBER(CEndOfLevelOptions, m_FlashNewItems), 2.0f));
    CObjectProperty* const win = NewEndOfLevelScript("Win Scripting", TATTERLY_MEMBER(CEndOfLevelOptions, m_WinScripting));
    // The win script's older name. Files write the returns game's script as "Scripting" too (without its group),
    // and an exact name is found first, so such a line always goes to the returns game's script.
    win->SetAlternateName("Scripting");
    classInfo->AddProperty(win);
    // The window picks between the win and fail scripts once, in its constructor, and runs a clone
    // of the one chosen.
    classInfo->AddProperty(NewEndOfLevelScript("Fail Scripting", TATTERLY_MEMBER(CEndOfLevelOptions, m_FailScripting)));
    // The name ends with a blank in every file that holds it.
    classInfo->AddProperty(
        NewEndOfLevelFloat("Return Rewards/Reward Check Delay ", "seconds", TATTERLY_MEMBER(CEndOfLevelOptions, m_RewardCheckDelay), 2.0f));
    classInfo->AddProperty(
        NewEndOfLevelFloat("Return Rewards/Fill Speed", "pixels per sec", TATTERLY_MEMBER(CEndOfLevelOptions, m_FillSpeed), 50.0f));
    classInfo->AddProperty(NewEndOfLevelFloat("No Moves Fill Speed Multiplier", "X",
                                    TATTERLY_MEMBER(CEndOfLevelOptions, m_NoMovesFillSpeedMultiplier), 0.5f));
    classInfo->AddProperty(
        NewEndOfLevelUint("Return Rewards/Rows Needed For Medal", TATTERLY_MEMBER(CEndOfLevelOptions, m_RowsNeededForMedal), 3));
    classInfo->AddProperty(
        NewSequenceChoice("Return Rewards/First Reward Sequence", TATTERLY_MEMBER(CEndOfLevelOptions, m_FirstRewardSequence)));
    classInfo->AddProperty(
        NewSequenceChoice("Return Rewards/Second Reward Sequence", TATTERLY_MEMBER(CEndOfLevelOptions, m_SecondRewardSequence)));
    // One property covers both elements of the offset array.
    classInfo->AddProperty(new CPointProperty("Return Rewards/Reward Sequence Offset",
                                              TATTERLY_MEMBER(CEndOfLevelOptions, m_RewardSequenceOffset), kPropertyListed, 0, 0,
                                              nullptr));
    classInfo->AddProperty(NewEndOfLevelScript("Return Rewards/Scripting", TATTERLY_MEMBER(CEndOfLevelOptions, m_ReturnRewardsScripting)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CEndOfLevelOptions, CObject, 1.0f, &RegisterEndOfLevelOptions)

CEndOfLevelOptions::CEndOfLevelOptions()
{
    ConstructMembers();
}

CEndOfLevelOptions::~CEndOfLevelOptions()
{
    DestroyMembers();
}

CEndOfLevelOptions& GetEndOfLevelOptions()
{
    // Static and passed by reference, so the lookup can keep the index between calls; -1 stands
    // for no index yet.
    static int32_t s_Index = -1;
    return FindGeneralObject<CEndOfLevelOptions>("End Of Level Options", s_Index);
}

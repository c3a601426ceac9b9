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

using C = CEndOfLevelOptions;

CFloatProperty* NewFloat(const char* displayName, const char* units, int32_t memberOffset, int32_t valueSize,
                         float defaultValue)
{
    return new CFloatProperty(displayName, units, memberOffset, valueSize, kPropertyListed, defaultValue, nullptr,
                              0.0f, 0.0f, 1.0f);
}

CUintProperty* NewUint(const char* displayName, int32_t memberOffset, int32_t valueSize, uint32_t defaultValue)
{
    return new CUintProperty(displayName, memberOffset, valueSize, kPropertyListed, defaultValue, nullptr, 0, 0);
}

CObjectProperty* NewScript(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return new CObjectProperty(displayName, memberOffset, valueSize, kPropertyListed);
}

void RegisterEndOfLevelOptions(CClassInfo* classInfo)
{
    classInfo->AddProperty(CAudioList::NewAudioChoice("Show Win Message Audio", TATTERLY_MEMBER(C, m_ShowWinMessageAudio)));
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("Show Fail Message Audio", TATTERLY_MEMBER(C, m_ShowFailMessageAudio)));
    classInfo->AddProperty(NewFloat("Top Of Thermometer", "Percent", TATTERLY_MEMBER(C, m_TopOfThermometer), 200.0f));
    classInfo->AddProperty(NewUint("Barely Won Percent", TATTERLY_MEMBER(C, m_BarelyWonPercent), 110));
    classInfo->AddProperty(
        NewSequenceChoice("Start Counting Revenue Effect", TATTERLY_MEMBER(C, m_StartCountingRevenueEffect)));
    classInfo->AddProperty(NewSequenceChoice("Show Found Items Effect", TATTERLY_MEMBER(C, m_ShowFoundItemsEffect)));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Show Found Items Audio", TATTERLY_MEMBER(C, m_ShowFoundItemsAudio)));
    classInfo->AddProperty(NewFloat("Flash New Items", "seconds", TATTERLY_MEMBER(C, m_FlashNewItems), 2.0f));
    CObjectProperty* const win = NewScript("Win Scripting", TATTERLY_MEMBER(C, m_WinScripting));
    // The win script's older name. Files write the returns game's script as "Scripting" too (without its group),
    // and an exact name is found first, so such a line always goes to the returns game's script.
    win->SetAlternateName("Scripting");
    classInfo->AddProperty(win);
    classInfo->AddProperty(NewScript("Fail Scripting", TATTERLY_MEMBER(C, m_FailScripting)));
    // The name ends with a blank in every file that holds it.
    classInfo->AddProperty(
        NewFloat("Return Rewards/Reward Check Delay ", "seconds", TATTERLY_MEMBER(C, m_RewardCheckDelay), 2.0f));
    classInfo->AddProperty(
        NewFloat("Return Rewards/Fill Speed", "pixels per sec", TATTERLY_MEMBER(C, m_FillSpeed), 50.0f));
    classInfo->AddProperty(NewFloat("No Moves Fill Speed Multiplier", "X",
                                    TATTERLY_MEMBER(C, m_NoMovesFillSpeedMultiplier), 0.5f));
    classInfo->AddProperty(
        NewUint("Return Rewards/Rows Needed For Medal", TATTERLY_MEMBER(C, m_RowsNeededForMedal), 3));
    classInfo->AddProperty(
        NewSequenceChoice("Return Rewards/First Reward Sequence", TATTERLY_MEMBER(C, m_FirstRewardSequence)));
    classInfo->AddProperty(
        NewSequenceChoice("Return Rewards/Second Reward Sequence", TATTERLY_MEMBER(C, m_SecondRewardSequence)));
    classInfo->AddProperty(new CPointProperty("Return Rewards/Reward Sequence Offset",
                                              TATTERLY_MEMBER(C, m_RewardSequenceOffset), kPropertyListed, 0, 0,
                                              nullptr));
    classInfo->AddProperty(NewScript("Return Rewards/Scripting", TATTERLY_MEMBER(C, m_ReturnRewardsScripting)));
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
    static int32_t s_Index = -1;
    return FindGeneralObject<CEndOfLevelOptions>("End Of Level Options", s_Index);
}

/*
 * Describes a level record to the property system and carries out its changes. The marking methods
 * change a member first and then call MarkChanged, which passes the news to the owning profile.
 * Both ways of setting the start state end in AdoptStartGameState, the one place here that
 * replaces the owned state.
 */
#include "game/progression/profiles/PlayerStatsForLevel.h"

#include "core/memory/OwnedPointer.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/UintProperty.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/ProfileTextLimit.h"
#include "game/progression/state/GameState.h"

namespace {

// TATTERLY_MEMBER supplies both the offset and the size, so the calls below show two arguments for
// three parameters.
CBoolProperty* NewFlag(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return new CBoolProperty(displayName, memberOffset, valueSize, kPropertyListed, false, nullptr);
}

CUintProperty* NewCounter(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return new CUintProperty(displayName, memberOffset, valueSize, kPropertyListed, 0, nullptr, 0, 0);
}

// m_Owner is not among the properties, so a record built from them has no profile until SetOwner
// is called.
void RegisterPlayerStatsForLevel(CClassInfo* classInfo)
{
    classInfo->AddProperty(NewFlag("Has Been Played", TATTERLY_MEMBER(CPlayerStatsForLevel, m_HasBeenPlayed)));
    classInfo->AddProperty(NewFlag("Has Been Completed", TATTERLY_MEMBER(CPlayerStatsForLevel, m_HasBeenCompleted)));
    classInfo->AddProperty(NewFlag("Has Been Marked As Completed On World Map",
                                   TATTERLY_MEMBER(CPlayerStatsForLevel, m_HasBeenMarkedAsCompletedOnWorldMap)));
    classInfo->AddProperty(new CPObjectProperty(
        "GameState Before Level Started", TATTERLY_MEMBER(CPlayerStatsForLevel, m_GameStateBeforeLevelStarted),
        CGameState::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(NewCounter("Times Completed", TATTERLY_MEMBER(CPlayerStatsForLevel, m_TimesCompleted)));
    classInfo->AddProperty(NewCounter("Times Failed", TATTERLY_MEMBER(CPlayerStatsForLevel, m_TimesFailed)));
    classInfo->AddProperty(
        NewFlag("Expert Goal Achieved", TATTERLY_MEMBER(CPlayerStatsForLevel, m_ExpertGoalAchieved)));
    classInfo->AddProperty(
        NewFlag("Master Goal Achieved", TATTERLY_MEMBER(CPlayerStatsForLevel, m_MasterGoalAchieved)));
    classInfo->AddProperty(NewFlag("First Return Reward Achieved",
                                   TATTERLY_MEMBER(CPlayerStatsForLevel, m_FirstReturnRewardAchieved)));
    classInfo->AddProperty(NewFlag("Second Return Reward Achieved",
                                   TATTERLY_MEMBER(CPlayerStatsForLevel, m_SecondReturnRewardAchieved)));
    // Offset 0, as this property describes one entry of the array and not a member of the record.
    auto* const lotInfo = new CJStringProperty("Lot Info", 0, static_cast<int32_t>(sizeof(CJString)), kPropertyListed,
                                               nullptr, nullptr, 1);
    lotInfo->SetLongestRead(kLongestProfileTextRead);
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Saved Level Info For Scrapbook", TATTERLY_MEMBER(CPlayerStatsForLevel, m_SavedLevelInfoForScrapbook),
        "m_SavedLevelInfoForScrapbook", true, lotInfo, kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CPlayerStatsForLevel, CObject, 1.0f, &RegisterPlayerStatsForLevel)

CPlayerStatsForLevel::CPlayerStatsForLevel()
{
    ConstructMembers();
}

CPlayerStatsForLevel::~CPlayerStatsForLevel()
{
    DestroyMembers();
}

void CPlayerStatsForLevel::MarkChanged()
{
    // Without an owner the change stays in the record and no statistics hear of it.
    if (m_Owner)
        m_Owner->MarkChanged();
}

void CPlayerStatsForLevel::MarkPlayed()
{
    // Repeating the mark changes nothing, so it does not make the statistics dirty again.
    if (m_HasBeenPlayed)
        return;
    m_HasBeenPlayed = true;
    MarkChanged();
}

void CPlayerStatsForLevel::MarkOnWorldMap()
{
    if (m_HasBeenMarkedAsCompletedOnWorldMap)
        return;
    m_HasBeenMarkedAsCompletedOnWorldMap = true;
    MarkChanged();
}

// The pointer is only lent: the next SetStartGameState or AdoptStartGameState deletes the state
// behind it.
CGameState* CPlayerStatsForLevel::TakeStartGameState()
{
    MarkPlayed();
    return m_GameStateBeforeLevelStarted;
}

// Leaves m_HasBeenPlayed alone, so a lost day may lack that flag; LastChapterOpened therefore
// tests the failures too.
void CPlayerStatsForLevel::RecordFailure()
{
    ++m_TimesFailed;
    MarkChanged();
}

void CPlayerStatsForLevel::SetStartGameState(const CGameState& state)
{
    // The clone is made before the old state is deleted, so even the record's own start state may
    // be passed in.
    AdoptStartGameState(static_cast<CGameState*>(state.Clone()));
}

// The caller must give up its own pointer, as the profile hook does with release().
void CPlayerStatsForLevel::AdoptStartGameState(CGameState* state)
{
    ReplaceOwned(m_GameStateBeforeLevelStarted, state);
    MarkChanged();
}

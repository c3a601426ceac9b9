/*
 * Keeps one player's profile: registers its saved fields, records level results and answers
 * questions drawn from them. Level results live in a list indexed by level number; GetLevelStats
 * grows it and fills holes, while FindLevelStats only looks. A win stores the game state it is
 * given as the next level's start state, and the net worth is read back from there. Lists are
 * resized through property objects kept at registration, so the class must be registered before
 * the methods that do so run. Recording a result or setting a mannequin marks the owning CStats as
 * changed.
 */
#include "game/progression/profiles/PlayerStats.h"

#include "core/localisation/LocalizableText.h"
#include "core/math/Random.h"
#include "core/system/SystemServices.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/game/ChannelName.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/goods/Item.h"
#include "game/shop/services/LevelSetService.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/ProfileTextLimit.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"

#include <initializer_list>

namespace {

// Drawn afresh for every new profile; below this bound.
constexpr uint32_t kIdBound = 2000000;

CLocalizableText g_KidsDifficulty("Kids");
CLocalizableText g_StandardDifficulty("Standard");

// Filled in by RegisterPlayerStats and used to resize a profile's lists: SetCount takes the object
// whose list is meant, so one property serves all profiles.
const CPropertyArrayProperty* g_LevelStatsProperty = nullptr;
const CPropertyArrayProperty* g_DiscoveredItemsProperty = nullptr;
const CPropertyArrayProperty* g_MannequinItemsProperties[4] = {};

CBoolProperty* NewFlag(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return new CBoolProperty(displayName, memberOffset, valueSize, kPropertyListed, false, nullptr);
}

CUintProperty* NewUint(const char* displayName, int32_t memberOffset, int32_t valueSize, uint32_t defaultValue = 0)
{
    return new CUintProperty(displayName, memberOffset, valueSize, kPropertyListed, defaultValue, nullptr, 0, 0);
}

CFloatProperty* NewSeconds(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return new CFloatProperty(displayName, memberOffset, valueSize, kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 1.0f);
}

// Each element is an item index offered as a choice from the item library; its offset is 0 because
// it is measured from the element, not from the profile.
CPropertyArrayProperty* NewItemList(const char* displayName, int32_t recordOffset, int32_t recordSize,
                                    const char* memberName, const char* elementName)
{
    return new CPropertyArrayProperty(displayName, recordOffset, recordSize, memberName, true,
                                      CItem::NewItemChoice(elementName, 0, static_cast<int32_t>(sizeof(int32_t))),
                                      kPropertyListed);
}

CListProperty* NewMannequinCustomer(const char* displayName, int32_t memberOffset, int32_t valueSize,
                                    const char* defaultName)
{
    return NewChoiceOfNone(displayName, memberOffset, valueSize, GetCustomerStyleSheetArray(), defaultName);
}

void RegisterPlayerStats(CClassInfo* classInfo)
{
    auto* const name = new CJStringProperty("Name", TATTERLY_MEMBER(CPlayerStats, m_Name), kPropertyListed, nullptr,
                                            nullptr, 1);
    // A name that came by another road (an older file, a renamed profile) may be longer than the dialog's 13
    // characters, but not without bound.
    name->SetLongestRead(kLongestProfileTextRead);
    classInfo->AddProperty(name);
    classInfo->AddProperty(NewUint("ID", TATTERLY_MEMBER(CPlayerStats, m_ID)));
    auto* const channel = new CJStringProperty("Channel", TATTERLY_MEMBER(CPlayerStats, m_Channel), kPropertyListed,
                                               nullptr, nullptr, 1);
    channel->SetLongestRead(kLongestProfileTextRead);
    classInfo->AddProperty(channel);
    classInfo->AddProperty(NewUint("Difficulty", TATTERLY_MEMBER(CPlayerStats, m_Difficulty), 2));
    classInfo->AddProperty(NewUint("Selected Level", TATTERLY_MEMBER(CPlayerStats, m_SelectedLevel)));
    classInfo->AddProperty(
        NewFlag("First Story Page Was Shown", TATTERLY_MEMBER(CPlayerStats, m_FirstStoryPageWasShown)));
    classInfo->AddProperty(NewUint("Story Chapters Unlocked", TATTERLY_MEMBER(CPlayerStats, m_StoryChaptersUnlocked)));
    classInfo->AddProperty(
        NewFlag("Has Seen Alternate Ending", TATTERLY_MEMBER(CPlayerStats, m_HasSeenAlternateEnding)));
    auto* const record = new CPObjectProperty("Stats For Level", 0, static_cast<int32_t>(sizeof(CPlayerStatsForLevel*)),
                                              CPlayerStatsForLevel::SGetClassInfo(), kPropertyListed,
                                              CPlayerStatsForLevel::SGetClassInfo(), nullptr);
    auto* const records =
        new CPropertyArrayProperty("Stats For Level List", TATTERLY_MEMBER(CPlayerStats, m_pStatsForLevel),
                                   "m_pStatsForLevel", true, record, kPropertyListed);
    // Record i is level i's.
    records->SetKeepsPlaces(true);
    g_LevelStatsProperty = records;
    classInfo->AddProperty(records);
    classInfo->AddProperty(
        NewSeconds("Seconds Program Running", TATTERLY_MEMBER(CPlayerStats, m_SecondsProgramRunning)));
    classInfo->AddProperty(NewSeconds("Seconds Playing", TATTERLY_MEMBER(CPlayerStats, m_SecondsPlaying)));
    classInfo->AddProperty(
        NewUint("Build Number Created With", TATTERLY_MEMBER(CPlayerStats, m_BuildNumberCreatedWith), 5));
    classInfo->AddProperty(NewFlag("Is First Time Playing", TATTERLY_MEMBER(CPlayerStats, m_IsFirstTimePlaying)));
    classInfo->AddProperty(NewFlag("Has Been Retired", TATTERLY_MEMBER(CPlayerStats, m_HasBeenRetired)));
    auto* const discovered = NewItemList("Discovered Items", TATTERLY_MEMBER(CPlayerStats, m_DiscoveredItems),
                                         "m_DiscoveredItems", "Discovered Item");
    g_DiscoveredItemsProperty = discovered;
    classInfo->AddProperty(discovered);
    classInfo->AddProperty(NewUint("Num Time Seen Return Bin Full Tutorial",
                                   TATTERLY_MEMBER(CPlayerStats, m_NumTimeSeenReturnBinFullTutorial)));
    // In mannequin order, since SetMannequin reaches number n at index n - 1 and
    // ApplyMannequinDefaults matches its name lists by the same index.
    CPropertyArrayProperty* const mannequins[] = {
        NewItemList("Mannequin 1 Items", TATTERLY_MEMBER(CPlayerStats, m_Mannequin1Items), "m_Mannequin1Items",
                    "Item"),
        NewItemList("Mannequin 2 Items", TATTERLY_MEMBER(CPlayerStats, m_Mannequin2Items), "m_Mannequin2Items",
                    "Item"),
        NewItemList("Mannequin 3 Items", TATTERLY_MEMBER(CPlayerStats, m_Mannequin3Items), "m_Mannequin3Items",
                    "Item"),
        NewItemList("Mannequin 4 Items", TATTERLY_MEMBER(CPlayerStats, m_Mannequin4Items), "m_Mannequin4Items",
                    "Item"),
    };
    for (int32_t i = 0; i < 4; ++i) {
        g_MannequinItemsProperties[i] = mannequins[i];
        classInfo->AddProperty(mannequins[i]);
    }
    classInfo->AddProperty(
        NewFlag("Mannequin Defaults Applied", TATTERLY_MEMBER(CPlayerStats, m_MannequinDefaultsApplied)));
    classInfo->AddProperty(NewMannequinCustomer(
        "Mannequin 1 Customer", TATTERLY_MEMBER(CPlayerStats, m_Mannequin1Customer), "Male_Mannequin"));
    classInfo->AddProperty(NewUint("Mannequin 1 Mood", TATTERLY_MEMBER(CPlayerStats, m_Mannequin1Mood)));
    classInfo->AddProperty(NewMannequinCustomer(
        "Mannequin 2 Customer", TATTERLY_MEMBER(CPlayerStats, m_Mannequin2Customer), "Female_Mannequin"));
    classInfo->AddProperty(NewUint("Mannequin 2 Mood", TATTERLY_MEMBER(CPlayerStats, m_Mannequin2Mood)));
    classInfo->AddProperty(NewMannequinCustomer(
        "Mannequin 3 Customer", TATTERLY_MEMBER(CPlayerStats, m_Mannequin3Customer), "Male_Mannequin"));
    classInfo->AddProperty(NewUint("Mannequin 3 Mood", TATTERLY_MEMBER(CPlayerStats, m_Mannequin3Mood)));
    classInfo->AddProperty(NewMannequinCustomer(
        "Mannequin 4 Customer", TATTERLY_MEMBER(CPlayerStats, m_Mannequin4Customer), "Female_Mannequin"));
    classInfo->AddProperty(NewUint("Mannequin 4 Mood", TATTERLY_MEMBER(CPlayerStats, m_Mannequin4Mood)));
}

// Adds the value through the property and reads the count again, as the list may not have grown;
// the value is then dropped rather than written past the end. With 3 entries the count becomes 4
// and the value lands at index 3.
void Append(const CPropertyArrayProperty& list, CObject& holder, int32_t value)
{
    const int32_t count = list.GetCount(&holder);
    list.SetCount(&holder, count + 1);
    if (list.GetCount(&holder) > count)
        *static_cast<int32_t*>(list.GetElement(&holder, count)) = value;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS_WITHOUT_PARENT(CPlayerStats, 1.0f, &RegisterPlayerStats)

CPlayerStats::CPlayerStats()
{
    ConstructMembers();
}

CPlayerStats::~CPlayerStats()
{
    DestroyMembers();
}

// The base reset comes first because it puts the registered defaults back; run last, it would lay
// the ID's default of 0 over the one drawn here.
void CPlayerStats::ResetToDefaults()
{
    CObject::ResetToDefaults();
    m_ID = GetRandom().Next(kIdBound);
    m_Channel = GetChannelName();
}

// Passes the profile on to the level records it already has, skipping holes; a record made later
// gets its owner in GetLevelStats.
void CPlayerStats::SetOwner(CStats* owner)
{
    m_Owner = owner;
    for (int32_t i = 0; i < m_pStatsForLevel.GetCount(); ++i)
        if (m_pStatsForLevel[i])
            m_pStatsForLevel[i]->SetOwner(this);
}

void CPlayerStats::MarkChanged()
{
    if (m_Owner)
        m_Owner->SetDirty();
}

// Gives the record to write to, making it when needed, so the result is null only for a negative
// level or a list that will not grow. With 3 records, asking for level 5 grows the list to 6.
CPlayerStatsForLevel* CPlayerStats::GetLevelStats(int32_t level)
{
    if (level < 0)
        return nullptr;
    // Grows one place at a time and gives up as soon as a step adds nothing; without that check a
    // list that cannot grow would keep this loop going for ever.
    while (m_pStatsForLevel.GetCount() <= level) {
        const int32_t count = m_pStatsForLevel.GetCount();
        g_LevelStatsProperty->SetCount(this, count + 1);
        if (m_pStatsForLevel.GetCount() <= count)
            return nullptr;
    }
    // A damaged file may leave a hole; the record there starts afresh.
    CPlayerStatsForLevel*& record = m_pStatsForLevel[level];
    // The reference names the list's own slot, so the new record is stored there and not in a
    // local copy.
    if (!record) {
        record = new CPlayerStatsForLevel;
        record->ResetToDefaults();
    }
    record->SetOwner(this);
    return record;
}

// Looks without creating, so const methods can use it; null means the list has no such place or
// has a hole there, and callers must test for it.
CPlayerStatsForLevel* CPlayerStats::FindLevelStats(int32_t level) const
{
    if (level < 0 || level >= m_pStatsForLevel.GetCount())
        return nullptr;
    return m_pStatsForLevel[level];
}

// Worked for level 3: the first win with level 4 unplayed gives Added, a second such win gives
// InPlaceOfEarlier, and a win after level 4 has been played gives NotReached and leaves level 4's
// start state alone. If level 5 is already won while level 4 is unplayed, the state is still
// stored but the result is NotReached.
EDaySavings CPlayerStats::RecordLevelCompleted(int32_t level, const CGameState& state)
{
    // A level played again starts from the state it was first started with (its purchases since), so its win is
    // handed on only while the next level has not been played: in place of the earlier win's. Once a level after
    // this one is won, the map counts that level's state, which this one's never reaches.
    const bool laterLevelWon = GetFurthestCompletedLevel() > level;
    CPlayerStatsForLevel* const record = GetLevelStats(level);
    // Read before the record is updated below, otherwise every win would look like a repeated one.
    const bool wonBefore = record && record->HasBeenCompleted();
    CPlayerStatsForLevel* const next = GetLevelStats(level + 1);
    const bool handedOn = next && !next->HasBeenPlayed();
    // Must come before SetStartGameState, which would give the next level a state and hide whether
    // an earlier win had left one.
    const bool inPlaceOfEarlier = handedOn && wonBefore && next->GetStartGameState();
    if (handedOn)
        next->SetStartGameState(state);
    if (record) {
        ++record->m_TimesCompleted;
        record->m_HasBeenCompleted = true;
    }
    MarkChanged();
    if (!handedOn || laterLevelWon)
        return EDaySavings::NotReached;
    return inPlaceOfEarlier ? EDaySavings::InPlaceOfEarlier : EDaySavings::Added;
}

// Counts the win but hands no game state on to the next level, unlike RecordLevelCompleted.
void CPlayerStats::RecordTutorialLevelCompleted(int32_t level)
{
    if (CPlayerStatsForLevel* const record = GetLevelStats(level)) {
        ++record->m_TimesCompleted;
        record->m_HasBeenCompleted = true;
        // A tutorial after the standard levels is marked at once; one that leads the campaign (every tutorial,
        // when none follows a standard level) is marked by the map as a day is, which moves the player on to the
        // day it unlocks.
        const int32_t firstTutorial = GetLevelSetService().Get().GetFirstTutorialLevel();
        if (firstTutorial >= 0 && level >= firstTutorial)
            record->m_HasBeenMarkedAsCompletedOnWorldMap = true;
    }
    MarkChanged();
}

// Counts the unbroken run of completed levels from level 0 and stops at the first gap or at the
// first tutorial. With levels 0, 1, 2 and 4 completed it gives 2, and it gives -1 when level 0 is
// not completed.
int32_t CPlayerStats::GetLastCompletedLevel() const
{
    // Without a tutorial level (-1) the bound is the largest unsigned value, so no bound applies.
    const auto firstTutorial = static_cast<uint32_t>(GetLevelSetService().Get().GetFirstTutorialLevel());
    int32_t count = 0;
    while (static_cast<uint32_t>(count) < firstTutorial) {
        const CPlayerStatsForLevel* const record = FindLevelStats(count);
        if (!record || !record->HasBeenCompleted())
            break;
        ++count;
    }
    return count - 1;
}

// Level 0 is open to everyone, any other only once the level just before it is completed. A
// negative level finds no record and is refused.
bool CPlayerStats::MayPlayLevel(int32_t level) const
{
    if (level == 0)
        return true;
    const CPlayerStatsForLevel* const before = FindLevelStats(level - 1);
    return before && before->HasBeenCompleted();
}

bool CPlayerStats::HasPlayedAnyLevel() const
{
    for (int32_t i = 0; i < m_pStatsForLevel.GetCount(); ++i)
        if (const CPlayerStatsForLevel* const record = m_pStatsForLevel[i]; record && record->HasBeenPlayed())
            return true;
    return false;
}

// Searches from the end, so gaps do not matter: with levels 0, 1, 2 and 4 completed it gives 4
// where GetLastCompletedLevel gives 2. Levels from the first tutorial upward are passed over.
int32_t CPlayerStats::GetFurthestCompletedLevel() const
{
    // Without a tutorial level (-1) the bound is the largest unsigned value, so no bound applies.
    const auto firstTutorial = static_cast<uint32_t>(GetLevelSetService().Get().GetFirstTutorialLevel());
    for (int32_t level = m_pStatsForLevel.GetCount() - 1; level >= 0; --level)
        if (static_cast<uint32_t>(level) < firstTutorial && m_pStatsForLevel[level] &&
            m_pStatsForLevel[level]->HasBeenCompleted())
            return level;
    return -1;
}

float CPlayerStats::GetNetWorth() const
{
    // The state the furthest level won handed on, which holds everything won on the road to it: in play from the
    // map the level after the last of the leading completed levels.
    const int32_t furthest = GetFurthestCompletedLevel();
    if (furthest < 0)
        return 0.0f;
    // If level 4 is the furthest won, the amount comes from the start state in level 5's record; a
    // missing record or state counts as 0.
    const CPlayerStatsForLevel* const next = FindLevelStats(furthest + 1);
    const CGameState* const state = next ? next->GetStartGameState() : nullptr;
    return state ? state->GetNetWorth() : 0.0f;
}

// Up to three stars a level: one each for completion, the expert goal and the master goal. A
// completed level with the expert goal but not the master goal adds 2. Tutorial records count too,
// as no bound is applied here.
int32_t CPlayerStats::CountStars() const
{
    int32_t stars = 0;
    for (int32_t i = 0; i < m_pStatsForLevel.GetCount(); ++i)
        if (const CPlayerStatsForLevel* const record = m_pStatsForLevel[i])
            stars += int32_t{record->HasBeenCompleted()} + int32_t{record->IsExpertGoalAchieved()} +
                     int32_t{record->IsMasterGoalAchieved()};
    return stars;
}

int32_t CPlayerStats::CountGoldRewards() const
{
    int32_t rewards = 0;
    for (int32_t i = 0; i < m_pStatsForLevel.GetCount(); ++i)
        if (m_pStatsForLevel[i] && m_pStatsForLevel[i]->IsSecondReturnRewardAchieved())
            ++rewards;
    return rewards;
}

// Asks for the master goal on each level up to the last standard one, and for the second returns
// reward only where the level has a returns station. A level without a record fails the test.
bool CPlayerStats::HasPerfectedStandardLevels() const
{
    const CLevelSetService& levelSet = GetLevelSetService().Get();
    const int32_t levels = levelSet.GetLevelCount();
    for (int32_t level = 0; level < levels; ++level) {
        const CPlayerStatsForLevel* const record = FindLevelStats(level);
        if (!record || !record->IsMasterGoalAchieved())
            return false;
        if (levelSet.HasReturnsStation(level) && !record->IsSecondReturnRewardAchieved())
            return false;
        // Tested after the level's own checks, so the last standard level must pass them as well;
        // levels behind it are not looked at.
        if (levelSet.IsLastStandardLevel(level))
            return true;
    }
    return true;
}

// Mannequins are numbered from 1 to 4, so number 1 is array index 0; any other number gives null.
const CPropertyArray<int32_t>* CPlayerStats::GetMannequinItems(int32_t number) const
{
    const CPropertyArray<int32_t>* const items[] = {&m_Mannequin1Items, &m_Mannequin2Items, &m_Mannequin3Items,
                                                    &m_Mannequin4Items};
    return number >= 1 && number <= 4 ? items[number - 1] : nullptr;
}

int32_t CPlayerStats::GetMannequinCustomer(int32_t number) const
{
    const int32_t customers[] = {m_Mannequin1Customer, m_Mannequin2Customer, m_Mannequin3Customer,
                                 m_Mannequin4Customer};
    return number >= 1 && number <= 4 ? customers[number - 1] : 0;
}

uint32_t CPlayerStats::GetMannequinMood(int32_t number) const
{
    const uint32_t moods[] = {m_Mannequin1Mood, m_Mannequin2Mood, m_Mannequin3Mood, m_Mannequin4Mood};
    return number >= 1 && number <= 4 ? moods[number - 1] : 0;
}

// Replaces the whole set-up of one mannequin; a number outside 1 to 4 changes nothing and does not
// flag the profile.
void CPlayerStats::SetMannequin(int32_t number, const std::vector<int32_t>& items, int32_t customer, uint32_t mood)
{
    if (number < 1 || number > 4)
        return;
    const CPropertyArrayProperty& list = *g_MannequinItemsProperties[number - 1];
    // Emptied first because Append only adds; otherwise the old outfit would stay in front of the
    // new one.
    list.SetCount(this, 0);
    for (const int32_t item : items)
        Append(list, *this, item);
    int32_t* const customers[] = {&m_Mannequin1Customer, &m_Mannequin2Customer, &m_Mannequin3Customer,
                                  &m_Mannequin4Customer};
    uint32_t* const moods[] = {&m_Mannequin1Mood, &m_Mannequin2Mood, &m_Mannequin3Mood, &m_Mannequin4Mood};
    *customers[number - 1] = customer;
    *moods[number - 1] = mood;
    MarkChanged();
}

// The saved flag makes this a one-time step, so later calls neither add the outfits twice nor
// disturb what has been set on the mannequins since.
void CPlayerStats::ApplyMannequinDefaults()
{
    if (m_MannequinDefaultsApplied)
        return;
    using Names = std::initializer_list<const char*>;
    const Names mannequins[4] = {
        {"Male_Hula", "HairShortCurlyBlonde_MALE", "NoseBone", "StickCrown"},
        {"Female_Hula", "Butterfly_Tatoo", "HairBigCurlyBlonde", "EarringsBlackHoop", "LeiCrown"},
        {"Male_WitchDoctor", "Dreadlocks", "WitchDoctor_Mask"},
        {"Female_WitchDoctor", "HairBigCurlyBlack", "EarringsGoldHoop"},
    };
    // These are only added to the discovered items, not put on a mannequin. With all names found,
    // the 15 outfit items and these 11 make 26 discoveries.
    const Names streetClothes = {
        "Male_TShirtJeans",         "Male_STREET_Athletic",       "Male_STREET_BusinessSuit",
        "Male_STREET_Polo",         "Male_STREET_SweaterCollar",  "Male_STREET_SweatShirt",
        "Female_TShirtJeans",       "Female_STREET_BusinessSuit", "Female_STREET_Cartigan",
        "Female_STREET_Dress",      "Female_STREET_Sweater",
    };
    // A name the item library lacks is left out: kept as -1 it would be written as no name and read back as the
    // library's first item.
    CObjectArrayTemplate<CItem>& items = *GetItemArray();
    for (int32_t i = 0; i < 4; ++i) {
        for (const char* const name : mannequins[i]) {
            const int32_t item = items.Find(name, -1);
            if (item < 0)
                continue;
            Append(*g_MannequinItemsProperties[i], *this, item);
            Append(*g_DiscoveredItemsProperty, *this, item);
        }
    }
    for (const char* const name : streetClothes)
        if (const int32_t item = items.Find(name, -1); item >= 0)
            Append(*g_DiscoveredItemsProperty, *this, item);
    m_MannequinDefaultsApplied = true;
}

// Clears the list, sizes it to the library and fills it from the highest index down, so 3 items
// give 2, 1, 0 and none appears twice. The loop goes by the list's real count in case it did not
// grow to full size.
void CPlayerStats::DiscoverAllItems()
{
    const auto count = static_cast<int32_t>(GetItemArray()->GetCount());
    g_DiscoveredItemsProperty->SetCount(this, 0);
    g_DiscoveredItemsProperty->SetCount(this, count);
    for (int32_t i = 0; i < m_DiscoveredItems.GetCount(); ++i)
        m_DiscoveredItems[i] = count - 1 - i;
}

const CJString& CPlayerStats::GetDifficultyName() const
{
    // The leading :: picks the free function; without it the name would find this member, which
    // takes no argument.
    return ::GetDifficultyName(m_Difficulty);
}

// Any value but kKidsDifficulty gives the standard name, so an unexpected number still has a text.
const CJString& GetDifficultyName(uint32_t difficulty)
{
    return difficulty == CPlayerStats::kKidsDifficulty ? g_KidsDifficulty.GetString()
                                                       : g_StandardDifficulty.GetString();
}

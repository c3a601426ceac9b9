#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"
#include "game/progression/profiles/DaySavings.h"

#include <cstdint>
#include <vector>

class CGameState;
class CPlayerStatsForLevel;
class CStats;

// One player profile: the player's name and settings, play times, story progress, discovered items, the dress-up
// mannequins and a record per level of the level set (entry i for level index i).
//
// Items are indexes of the "Item" library.
class CPlayerStats : public CObject {
    TATTERLY_DECLARE_CLASS(CPlayerStats)

public:
    // The difficulty whose name is "Kids"; every other value is "Standard".
    static constexpr uint32_t kKidsDifficulty = 0;
    // The difficulty the profile dialog stores for "Standard", and a new profile's.
    static constexpr uint32_t kStandardDifficulty = 2;

    CPlayerStats();
    ~CPlayerStats() override;

    // The defaults of every property, then a new random "ID" below 2,000,000 and the running channel's name.
    void ResetToDefaults() override;

    // The record of the level; records are appended (at their defaults) until it exists. Null for a negative index.
    CPlayerStatsForLevel* GetLevelStats(int32_t level);
    int32_t GetLevelStatsCount() const { return m_pStatsForLevel.GetCount(); }
    // Null beyond the records the profile has.
    CPlayerStatsForLevel* FindLevelStats(int32_t level) const;

    // Until the next level is played, its start state becomes a clone of the state the level ended in (the savings
    // banked in it); then this level counts one more completion. Answers what that did for the savings the map
    // counts: they grew, the state took the place of an earlier win's, or nothing reached them (the next level was
    // played, or a level after this one is won already).
    EDaySavings RecordLevelCompleted(int32_t level, const CGameState& state);
    void RecordTutorialLevelCompleted(int32_t level);
    // The last of the leading completed levels, below the first tutorial level; -1 when level 0 is not completed.
    int32_t GetLastCompletedLevel() const;
    // The furthest completed level below the first tutorial level, whatever lies before it; -1 when none is. In
    // play from the map it is the last completed level; the level editor's arrows may win a level past one not won.
    int32_t GetFurthestCompletedLevel() const;
    // Whether the player may begin the level: the first, or one whose level before it was completed.
    bool MayPlayLevel(int32_t level) const;
    // Whether the player has begun any level: one who has not is new to the shop, however long ago it was named.
    bool HasPlayedAnyLevel() const;
    // The net worth of the start state of the level after the furthest completed one; 0 without one.
    float GetNetWorth() const;
    int32_t CountStars() const;
    int32_t CountGoldRewards() const;
    bool HasPerfectedStandardLevels() const;
    void ApplyMannequinDefaults();
    // The clothes (item indexes), customer style and mood kept for mannequin 1 to 4; null, 0 and 0 for any other
    // number, which nothing is kept for.
    const CPropertyArray<int32_t>* GetMannequinItems(int32_t number) const;
    int32_t GetMannequinCustomer(int32_t number) const;
    uint32_t GetMannequinMood(int32_t number) const;
    // Keeps the mannequin's look under its number; nothing for a number outside 1 to 4.
    void SetMannequin(int32_t number, const std::vector<int32_t>& items, int32_t customer, uint32_t mood);
    // Every item of the "Item" library counts as discovered: the indexes from the highest down to 0.
    void DiscoverAllItems();
    const CJString& GetDifficultyName() const;
    // Kids mode: every day is won, and customers never run out of patience.
    bool IsKidsMode() const { return m_Difficulty == kKidsDifficulty; }

    // The statistics whose changed flag this profile's changes set; null for a profile no statistics hold.
    void SetOwner(CStats* owner);
    void MarkChanged();

    CJString m_Name;
    uint32_t m_ID = 0;
    CJString m_Channel;
    uint32_t m_Difficulty = 2;
    uint32_t m_SelectedLevel = 0;
    bool m_FirstStoryPageWasShown = false;
    uint32_t m_StoryChaptersUnlocked = 0;
    bool m_HasSeenAlternateEnding = false;
    // Owned; entries may be null in a damaged file.
    CPropertyArray<CPlayerStatsForLevel*> m_pStatsForLevel;
    float m_SecondsProgramRunning = 0.0f;
    float m_SecondsPlaying = 0.0f;
    uint32_t m_BuildNumberCreatedWith = 5;
    bool m_IsFirstTimePlaying = false;
    bool m_HasBeenRetired = false;
    CPropertyArray<int32_t> m_DiscoveredItems;
    uint32_t m_NumTimeSeenReturnBinFullTutorial = 0;
    CPropertyArray<int32_t> m_Mannequin1Items;
    CPropertyArray<int32_t> m_Mannequin2Items;
    CPropertyArray<int32_t> m_Mannequin3Items;
    CPropertyArray<int32_t> m_Mannequin4Items;
    bool m_MannequinDefaultsApplied = false;
    int32_t m_Mannequin1Customer = 0;
    uint32_t m_Mannequin1Mood = 0;
    int32_t m_Mannequin2Customer = 0;
    uint32_t m_Mannequin2Mood = 0;
    int32_t m_Mannequin3Customer = 0;
    uint32_t m_Mannequin3Mood = 0;
    int32_t m_Mannequin4Customer = 0;
    uint32_t m_Mannequin4Mood = 0;

private:
    CStats* m_Owner = nullptr;
};

// The player-facing name of a difficulty: "Kids" for the kids' difficulty, "Standard" for every other, translated.
const CJString& GetDifficultyName(uint32_t difficulty);
